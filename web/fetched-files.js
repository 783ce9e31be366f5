// The page's file layer, inside the engine's program (emcc --pre-js; wasi's errno numbers): the game's folders as the
// engine reads them in a browser. A folder is mounted from its listing (files.json: each file's
// path, size and digest) and its bytes are kept in blocks, brought when the engine is about to
// read them (korvelna_fetch_range, awaited through ASYNCIFY): from the site with HTTP range
// requests, kept in the Cache API so that a second visit fetches nothing again, or from files the
// player opened from the disk. A read that finds its bytes missing all the same (a library
// reading by path from another thread) fetches them at once. The player's own folders (saves,
// settings) live in IndexedDB, written back after each file the game replaces.
Module['korvelnaFiles'] = (function () {
  var BLOCK = 64 * 1024;
  var CACHE_NAME = 'korvelna-blocks-1';
  var stats = { requests: 0, bytes: 0, cacheHits: 0, cachedBytes: 0, syncRequests: 0, syncBytes: 0, log: [] };
  var cachePromise = null;

  function NotFound(path) {
    this.path = path;
  }

  function blockCache() {
    if (!cachePromise) {
      cachePromise = typeof caches === 'undefined' ? Promise.resolve(null) : caches.open(CACHE_NAME).catch(function () { return null; });
    }
    return cachePromise;
  }

  function note(file, start, end, how) {
    stats.log.push({ t: performance.now(), path: file.path, start: start, end: end, how: how });
  }

  // The site: every static server answers range requests; one that answers with the whole file
  // (200) is read all the same.
  function SiteSource(baseUrl) {
    this.baseUrl = baseUrl;
    this.cacheable = true;
  }
  SiteSource.prototype.url = function (file) {
    return this.baseUrl + file.path.split('/').map(encodeURIComponent).join('/');
  };
  // The bytes from start to end, as { start, bytes }: from a server that answers with the whole
  // file instead, the whole file, kept at once so that it is asked for only once.
  SiteSource.prototype.read = function (file, start, end) {
    var range = 'bytes=' + start + '-' + (end - 1);
    return fetch(this.url(file), { headers: { Range: range } }).then(function (response) {
      if (response.status === 404 || response.status === 410) throw new NotFound(file.path);
      if (!response.ok) throw new Error(file.path + ': the server answered ' + response.status);
      return response.arrayBuffer().then(function (buffer) {
        var whole = response.status === 200;
        var piece = { start: whole ? 0 : start, bytes: new Uint8Array(buffer) };
        stats.requests++;
        stats.bytes += piece.bytes.length;
        note(file, piece.start, piece.start + piece.bytes.length, 'fetch');
        return piece;
      });
    });
  };
  SiteSource.prototype.exists = function (file) {
    return fetch(this.url(file), { method: 'HEAD' }).then(function (response) {
      return response.status !== 404 && response.status !== 410;
    });
  };
  SiteSource.prototype.readSync = function (file, start, end) {
    var request = new XMLHttpRequest();
    request.open('GET', this.url(file), false);
    request.setRequestHeader('Range', 'bytes=' + start + '-' + (end - 1));
    request.overrideMimeType('text/plain; charset=x-user-defined');
    request.send(null);
    if (request.status === 404 || request.status === 410) throw new NotFound(file.path);
    if (request.status !== 200 && request.status !== 206) throw new Error(file.path + ': the server answered ' + request.status);
    var text = request.responseText;
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < bytes.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
    var piece = { start: request.status === 200 ? 0 : start, bytes: bytes };
    stats.syncRequests++;
    stats.syncBytes += bytes.length;
    note(file, piece.start, piece.start + bytes.length, 'sync');
    return piece;
  };

  // Files the player opened (File objects, from a folder picker or the browser's storage): read
  // whole at their first use, since the page's own thread cannot wait for a piece later.
  function LocalSource(blobs) {
    this.blobs = blobs;
    this.cacheable = false;
  }
  LocalSource.prototype.read = function (file, start, end) {
    return this.blobs[file.path].slice(start, end).arrayBuffer().then(function (buffer) {
      return { start: start, bytes: new Uint8Array(buffer) };
    });
  };

  function blockKey(file, index) {
    return new URL('korvelna-block/' + file.digest + '/' + index + '/' + encodeURIComponent(file.path), location.href).href;
  }

  // Keeps a piece of a file, which starts at a block's start, block by block.
  function store(file, piece) {
    var bytes = piece.bytes;
    for (var at = 0, index = piece.start / BLOCK; at < bytes.length; at += BLOCK, index++) {
      var block = bytes.slice(at, Math.min(bytes.length, at + BLOCK));
      file.blocks.set(index, block);
      if (file.source.cacheable) {
        (function (key, block) {
          blockCache().then(function (cache) {
            if (cache) cache.put(key, new Response(block)).catch(function () {});
          });
        })(blockKey(file, index), block);
      }
    }
  }

  function blockEnd(file, index) {
    return Math.min(file.size, (index + 1) * BLOCK);
  }

  // Brings blocks first..last that are not at hand: from the cache where it has them, the rest
  // in one request for each run of missing blocks.
  function ensureBlocks(file, first, last) {
    var waits = [];
    var missing = [];
    for (var i = first; i <= last; i++) {
      if (file.blocks.has(i)) continue;
      if (file.pending.has(i)) waits.push(file.pending.get(i));
      else missing.push(i);
    }
    if (!missing.length) return Promise.all(waits);
    if (!file.source.cacheable) {
      var whole = file.source.read(file, 0, file.size).then(function (piece) {
        store(file, piece);
      });
      for (var b = 0; b * BLOCK < file.size; b++) if (!file.blocks.has(b)) file.pending.set(b, whole);
      return Promise.all(waits.concat([whole]));
    }
    var work = blockCache().then(function (cache) {
      var looks = missing.map(function (index) {
        if (!cache) return Promise.resolve(null);
        return cache.match(blockKey(file, index)).then(function (response) {
          return response ? response.arrayBuffer() : null;
        });
      });
      return Promise.all(looks).then(function (found) {
        var runs = [];
        found.forEach(function (buffer, n) {
          var index = missing[n];
          if (buffer) {
            file.blocks.set(index, new Uint8Array(buffer));
            stats.cacheHits++;
            stats.cachedBytes += buffer.byteLength;
            return;
          }
          var run = runs[runs.length - 1];
          if (run && run.last === index - 1) run.last = index;
          else runs.push({ first: index, last: index });
        });
        return Promise.all(runs.map(function (run) {
          return file.source.read(file, run.first * BLOCK, blockEnd(file, run.last)).then(function (piece) {
            store(file, piece);
          });
        }));
      });
    });
    missing.forEach(function (index) {
      file.pending.set(index, work);
    });
    var settled = function () {
      missing.forEach(function (index) {
        if (file.pending.get(index) === work) file.pending.delete(index);
      });
    };
    work.then(settled, settled);
    return Promise.all(waits.concat([work]));
  }

  // A file the server does not have leaves its folder: opening it then fails as on a disk.
  function forget(file) {
    var node = file.node;
    if (!node || file.gone) return;
    file.gone = true;
    delete node.parent.contents[node.name];
    FS.destroyNode(node);
  }

  function fileAt(path) {
    try {
      var node = FS.lookupPath(path, { follow: true }).node;
      return node && node.korvelnaFile ? node.korvelnaFile : null;
    } catch (e) {
      return null;
    }
  }

  function prepare(path, offset, count) {
    var file = fileAt(path);
    if (!file || file.gone || file.size === 0 || offset >= file.size) return Promise.resolve();
    var end = count < 0 ? file.size : Math.min(file.size, offset + count);
    return ensureBlocks(file, Math.floor(offset / BLOCK), Math.floor((end - 1) / BLOCK)).catch(function (e) {
      if (e instanceof NotFound) forget(file);
      else err('korvelna: ' + path + ': ' + e);
    });
  }

  // Whether the source still has a file, asked once before it is first opened.
  function check(path) {
    var file = fileAt(path);
    if (!file || file.checked || !file.source.exists) return Promise.resolve();
    file.checked = true;
    return file.source.exists(file).then(function (there) {
      if (!there) forget(file);
    }, function () {});
  }

  // A film's blocks are kept `ahead` bytes beyond where its reader read last.
  function keepAhead(file) {
    if (!file.ahead || file.streaming || file.gone) return;
    var last = Math.min(Math.floor((file.size - 1) / BLOCK), Math.floor((file.readTo + file.ahead) / BLOCK));
    var next = Math.floor(file.readTo / BLOCK);
    while (next <= last && file.blocks.has(next)) next++;
    if (next > last) return;
    file.streaming = true;
    ensureBlocks(file, next, Math.min(last, next + 3)).then(function () {
      file.streaming = false;
      keepAhead(file);
    }, function () {
      file.streaming = false;
    });
  }

  function streamAhead(path, bytesAhead) {
    var file = fileAt(path);
    if (!file) return;
    file.ahead = Math.max(bytesAhead, BLOCK);
    keepAhead(file);
  }

  function readInto(file, buffer, offset, length, position) {
    if (position >= file.size) return 0;
    var end = Math.min(file.size, position + length);
    var first = Math.floor(position / BLOCK), last = Math.floor((end - 1) / BLOCK);
    var lacking = -1;
    for (var i = first; i <= last; i++) if (!file.blocks.has(i)) { lacking = i; break; }
    if (lacking >= 0) {
      if (!file.source.readSync) throw new FS.ErrnoError(29 /* EIO */);
      var upTo = lacking;
      while (upTo < last && !file.blocks.has(upTo + 1)) upTo++;
      try {
        store(file, file.source.readSync(file, lacking * BLOCK, blockEnd(file, upTo)));
      } catch (e) {
        throw new FS.ErrnoError(e instanceof NotFound ? 44 /* ENOENT */ : 29 /* EIO */);
      }
      return readInto(file, buffer, offset, length, position);
    }
    for (var at = position; at < end;) {
      var index = Math.floor(at / BLOCK);
      var block = file.blocks.get(index);
      var from = at - index * BLOCK;
      var n = Math.min(block.length - from, end - at);
      buffer.set(block.subarray(from, from + n), offset + (at - position));
      at += n;
    }
    file.readTo = end;
    keepAhead(file);
    return end - position;
  }

  var DIR_MODE = 16384 /* S_IFDIR */ | 365 /* 0555 */;
  var FILE_MODE = 32768 /* S_IFREG */ | 292 /* 0444 */;

  // A read-only folder whose files' bytes come from a source (the site, or the player's files).
  var FETCHFS = {
    mount: function (mount) {
      var root = FETCHFS.createNode(null, '/', DIR_MODE);
      var source = mount.opts.source;
      mount.opts.listing.files.forEach(function (entry) {
        var parts = entry.path.split('/');
        var parent = root;
        for (var i = 0; i < parts.length - 1; i++) {
          parent = parent.contents[parts[i]] || FETCHFS.createNode(parent, parts[i], DIR_MODE);
        }
        var node = FETCHFS.createNode(parent, parts[parts.length - 1], FILE_MODE);
        node.korvelnaFile = { path: entry.path, size: entry.size, digest: entry.digest || '', source: source, node: node,
                              blocks: new Map(), pending: new Map(), readTo: 0, ahead: 0, streaming: false, gone: false };
      });
      return root;
    },
    createNode: function (parent, name, mode) {
      var node = FS.createNode(parent, name, mode);
      node.node_ops = FETCHFS.node_ops;
      node.stream_ops = FETCHFS.stream_ops;
      node.timestamp = Date.now();
      node.contents = {};
      if (parent) parent.contents[name] = node;
      return node;
    },
    node_ops: {
      getattr: function (node) {
        var size = node.korvelnaFile ? node.korvelnaFile.size : 4096;
        var date = new Date(node.timestamp);
        return { dev: 1, ino: node.id, mode: node.mode, nlink: 1, uid: 0, gid: 0, rdev: 0, size: size,
                 atime: date, mtime: date, ctime: date, blksize: 4096, blocks: Math.ceil(size / 4096) };
      },
      setattr: function () { throw new FS.ErrnoError(69 /* EROFS */); },
      lookup: function () { throw new FS.ErrnoError(44 /* ENOENT */); },
      mknod: function () { throw new FS.ErrnoError(69 /* EROFS */); },
      rename: function () { throw new FS.ErrnoError(69 /* EROFS */); },
      unlink: function () { throw new FS.ErrnoError(69 /* EROFS */); },
      rmdir: function () { throw new FS.ErrnoError(69 /* EROFS */); },
      readdir: function (node) { return ['.', '..'].concat(Object.keys(node.contents)); },
      symlink: function () { throw new FS.ErrnoError(69 /* EROFS */); },
      readlink: function () { throw new FS.ErrnoError(28 /* EINVAL */); },
    },
    stream_ops: {
      read: function (stream, buffer, offset, length, position) {
        return readInto(stream.node.korvelnaFile, buffer, offset, length, position);
      },
      write: function () { throw new FS.ErrnoError(69 /* EROFS */); },
      llseek: function (stream, offset, whence) {
        var position = offset;
        if (whence === 1 /* SEEK_CUR */) position += stream.position;
        else if (whence === 2 /* SEEK_END */ && stream.node.korvelnaFile) position += stream.node.korvelnaFile.size;
        if (position < 0) throw new FS.ErrnoError(28 /* EINVAL */);
        return position;
      },
    },
  };

  function mountFolder(mountPoint, listing, source) {
    FS.mkdirTree(mountPoint);
    FS.mount(FETCHFS, { listing: listing, source: source }, mountPoint);
  }

  // The player's folders in IndexedDB, written back whenever a file there is replaced or closed
  // after writing, one write-back at a time.
  var persisted = { root: null, running: null, again: false, onFile: null };
  function writeBack() {
    if (persisted.running) {
      persisted.again = true;
      return persisted.running;
    }
    persisted.running = new Promise(function (resolve) {
      FS.syncfs(false, function (error) {
        if (error) err('korvelna: the saves could not be written to the browser\'s storage: ' + error);
        resolve();
      });
    }).then(function () {
      persisted.running = null;
      if (persisted.again) {
        persisted.again = false;
        return writeBack();
      }
    });
    return persisted.running;
  }

  function watchWrites(onFile) {
    persisted.onFile = onFile;
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var result = rename.apply(FS, arguments);
      written(to);
      return result;
    };
    var close = FS.close;
    FS.close = function (stream) {
      var path = stream.path;
      var writing = (stream.flags & 3 /* O_ACCMODE */) !== 0 /* O_RDONLY */;
      var result = close.apply(FS, arguments);
      if (writing && path) written(path);
      return result;
    };
  }

  function written(path) {
    if (persisted.root && path.indexOf(persisted.root + '/') === 0) writeBack();
    if (persisted.onFile) persisted.onFile(path);
  }

  function mountPersistent(root) {
    FS.mkdirTree(root);
    FS.mount(IDBFS, {}, root);
    persisted.root = root;
    return new Promise(function (resolve) {
      FS.syncfs(true, function (error) {
        if (error) err('korvelna: the browser\'s storage could not be read: ' + error);
        resolve();
      });
    });
  }

  return {
    BLOCK: BLOCK,
    stats: stats,
    SiteSource: SiteSource,
    LocalSource: LocalSource,
    mountFolder: mountFolder,
    mountPersistent: mountPersistent,
    watchWrites: watchWrites,
    writtenBack: function () { return persisted.running || Promise.resolve(); },
    setEnvironment: function (values) {
      for (var name in values) ENV[name] = values[name];
    },
    prepare: prepare,
    check: check,
    streamAhead: streamAhead,
  };
})();
