// The page around Korvelna in a browser: it makes the page cross-origin isolated (its own
// service worker), mounts the game's folders for the engine (the site's demo, or a game folder
// the player opened, kept in the browser's storage), keeps the player's saves and settings in
// IndexedDB, starts the engine, and serves it: waits that give the browser its loop back, full
// screen with the keyboard locked, screenshots downloaded, the canvas letterboxed.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const status = document.getElementById('status');
  const notice = document.getElementById('notice');
  const canvas = document.getElementById('canvas');
  const STORED_GAMES = 'games';  // the folder of the browser's own storage (OPFS) that keeps opened games
  const PERSISTENT = '/persist';

  function say(text) { status.textContent = text; }
  function tell(text) {
    notice.textContent = text;
    notice.hidden = !text;
  }

  // ---- Cross-origin isolation, which the engine's threads need ----

  async function isolate() {
    if (window.crossOriginIsolated) return true;
    if (!('serviceWorker' in navigator)) {
      tell('This browser cannot run Korvelna: it has no service workers, which the game\'s threads need.');
      return false;
    }
    await navigator.serviceWorker.register('service-worker.js');
    await navigator.serviceWorker.ready;
    if (sessionStorage.getItem('korvelna-isolating')) {
      tell('The page could not be made cross-origin isolated, which the game\'s threads need.');
      return false;
    }
    sessionStorage.setItem('korvelna-isolating', '1');
    location.reload();
    return false;
  }

  // ---- The engine's waits, film figures and wake-ups ----

  const page = {
    woken: false,
    resolveWait: null,
    padConnected: false,
    film: { first: null, pictures: 0, lateness: [], pts: [] },
    started: performance.now(),
  };

  function endWait() {
    page.woken = true;
    const resolve = page.resolveWait;
    if (resolve) {
      page.resolveWait = null;
      page.woken = false;
      resolve();
    }
  }

  // Resolves at the next input, wake or when the time is up. A DOM event ends the wait only after
  // its dispatch, so that SDL's own listener has queued it by then.
  function waitForEvents(ms) {
    if (page.woken) {
      page.woken = false;
      return Promise.resolve();
    }
    // A pad is read by polling: while one is connected, the engine looks at least at each frame.
    if (page.padConnected) ms = ms < 0 ? 16 : Math.min(ms, 16);
    return new Promise((resolve) => {
      const timer = ms >= 0 ? setTimeout(endWait, ms) : null;
      page.resolveWait = () => {
        if (timer !== null) clearTimeout(timer);
        resolve();
      };
    });
  }

  for (const type of ['keydown', 'keyup', 'mousedown', 'mouseup', 'mousemove', 'wheel', 'touchstart', 'touchmove',
                      'touchend', 'touchcancel', 'resize', 'focus', 'blur', 'visibilitychange', 'fullscreenchange']) {
    window.addEventListener(type, () => setTimeout(endWait, 0), { capture: true, passive: true });
  }
  window.addEventListener('gamepadconnected', () => { page.padConnected = true; endWait(); });
  window.addEventListener('gamepaddisconnected', () => {
    page.padConnected = Array.from(navigator.getGamepads ? navigator.getGamepads() : []).some((pad) => pad);
  });

  function noteFilmPicture(ptsMs, lateMs) {
    const film = page.film;
    if (film.first === null) film.first = performance.now();
    film.pictures++;
    film.lateness.push(lateMs);
    film.pts.push(ptsMs);
  }

  // ---- Full screen, with Esc kept for the game where the browser can lock the keyboard ----

  async function toggleFullScreen() {
    if (document.fullscreenElement) {
      await document.exitFullscreen().catch(() => {});
      return;
    }
    await document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
    if (navigator.keyboard && navigator.keyboard.lock) await navigator.keyboard.lock(['Escape']).catch(() => {});
    canvas.focus();
  }
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement && navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
  });
  document.getElementById('full-screen').addEventListener('click', toggleFullScreen);
  // F11 is the page's: it never reaches the engine, whose window is the page's canvas.
  window.addEventListener('keydown', (event) => {
    if (event.key !== 'F11') return;
    event.preventDefault();
    event.stopImmediatePropagation();
    toggleFullScreen();
  }, { capture: true });

  // ---- Screenshots (F12) go to the player's downloads ----

  function downloadIfPicture(path) {
    if (!/\/Pictures\/[^/]+\.png$/i.test(path) || path.endsWith('.tmp')) return;
    const bytes = Module.FS.readFile(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    link.download = path.substring(path.lastIndexOf('/') + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // ---- Game folders the player opened, kept in the browser's storage (OPFS) ----

  async function storageRoot() {
    const root = await navigator.storage.getDirectory();
    return root.getDirectoryHandle(STORED_GAMES, { create: true });
  }

  async function storedGames() {
    if (!navigator.storage || !navigator.storage.getDirectory) return [];
    const names = [];
    for await (const [name, handle] of (await storageRoot()).entries()) if (handle.kind === 'directory') names.push(name);
    return names.sort();
  }

  // Every file of a stored game, as a listing for the file layer and the File objects it reads.
  async function readStoredGame(name) {
    const files = [];
    const blobs = {};
    async function walk(handle, prefix) {
      for await (const [entry, child] of handle.entries()) {
        const path = prefix + entry;
        if (child.kind === 'directory') await walk(child, path + '/');
        else {
          const file = await child.getFile();
          files.push({ path: path, size: file.size, digest: '' });
          blobs[path] = file;
        }
      }
    }
    await walk(await (await storageRoot()).getDirectoryHandle(name), '');
    return { listing: { files: files }, blobs: blobs };
  }

  // The files of a folder as the player gave them (a picker, an input or a drop): [path, File]
  // with paths inside the folder, and the folder's name.
  async function filesOfHandle(handle) {
    const out = [];
    async function walk(dir, prefix) {
      for await (const [name, child] of dir.entries()) {
        if (child.kind === 'directory') await walk(child, prefix + name + '/');
        else out.push([prefix + name, await child.getFile()]);
      }
    }
    await walk(handle, '');
    return { name: handle.name, files: out };
  }

  function filesOfInput(list) {
    const out = [];
    let name = 'game';
    for (const file of list) {
      const parts = file.webkitRelativePath.split('/');
      name = parts.shift();
      out.push([parts.join('/'), file]);
    }
    return { name: name, files: out };
  }

  async function storeGame(folder) {
    const root = await storageRoot();
    const name = folder.name.replace(/[\\/:*?"<>|]/g, '_') || 'game';
    await root.removeEntry(name, { recursive: true }).catch(() => {});
    const game = await root.getDirectoryHandle(name, { create: true });
    let done = 0;
    for (const [path, file] of folder.files) {
      const parts = path.split('/');
      let dir = game;
      for (const part of parts.slice(0, -1)) dir = await dir.getDirectoryHandle(part, { create: true });
      const writable = await (await dir.getFileHandle(parts[parts.length - 1], { create: true })).createWritable();
      await writable.write(file);
      await writable.close();
      say('Keeping the game in the browser: ' + (++done) + ' of ' + folder.files.length + ' files');
    }
    return name;
  }

  // Opening a folder: it is kept, and the page starts again with it; there the engine checks it
  // as its command line does before it plays it (the engine cannot be asked while it runs).
  async function openFolder(folder) {
    if (!folder.files.length) {
      tell('The folder "' + folder.name + '" is empty: it holds no game.');
      return;
    }
    tell('');
    const name = await storeGame(folder);
    location.search = '?game=' + encodeURIComponent(name);
  }

  async function checkedGame(gameName, gamePath) {
    const problem = await Module.ccall('korvelna_game_folder_problem', 'string', ['string'], [gamePath], { async: true });
    if (!problem) return true;
    tell('"' + gameName + '" is no game folder.\n\n' + problem);
    await (await storageRoot()).removeEntry(gameName, { recursive: true }).catch(() => {});
    history.replaceState(null, '', location.pathname);
    listGames('');
    return false;
  }

  document.getElementById('open-folder').addEventListener('click', async () => {
    if (window.showDirectoryPicker) {
      const handle = await window.showDirectoryPicker({ id: 'korvelna-game' }).catch(() => null);
      if (handle) await openFolder(await filesOfHandle(handle));
    } else {
      document.getElementById('folder-input').click();
    }
  });
  document.getElementById('folder-input').addEventListener('change', (event) => {
    if (event.target.files.length) openFolder(filesOfInput(event.target.files));
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
  document.addEventListener('drop', async (event) => {
    event.preventDefault();
    document.body.classList.remove('dropping');
    const item = Array.from(event.dataTransfer.items).find((i) => i.kind === 'file');
    const handle = item && item.getAsFileSystemHandle ? await item.getAsFileSystemHandle() : null;
    if (handle && handle.kind === 'directory') await openFolder(await filesOfHandle(handle));
    else tell('Drop a game\'s folder here, not a file.');
  });

  async function listGames(current) {
    const games = document.getElementById('games');
    games.textContent = '';
    const names = await storedGames().catch(() => []);
    const choices = [['', 'Demo']].concat(names.map((n) => [n, n]));
    if (choices.length < 2) return;
    for (const [name, label] of choices) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.disabled = name === current;
      button.addEventListener('click', () => { location.search = name ? '?game=' + encodeURIComponent(name) : ''; });
      games.appendChild(button);
    }
  }

  // ---- Starting the engine ----

  async function listingOf(url) {
    const response = await fetch(url, { cache: 'no-cache' });
    if (!response.ok) throw new Error(url + ': ' + response.status);
    return response.json();
  }

  async function mountFolders(gameName) {
    const files = Module.korvelnaFiles;
    files.mountFolder('/fonts', await listingOf('fonts/files.json'), new files.SiteSource('fonts/'));
    let gamePath = '/game';
    if (gameName) {
      const stored = await readStoredGame(gameName);
      gamePath = '/opened/' + gameName;
      files.mountFolder(gamePath, stored.listing, new files.LocalSource(stored.blobs));
    } else {
      files.mountFolder(gamePath, await listingOf('game/files.json'), new files.SiteSource('game/'));
    }
    await files.mountPersistent(PERSISTENT);
    files.setEnvironment({ XDG_DATA_HOME: PERSISTENT + '/data', XDG_CONFIG_HOME: PERSISTENT + '/config',
                           HOME: '/home/web_user',
                           // SDL's own drawing onto a 2D canvas: WebGL would copy each picture twice more.
                           SDL_RENDER_DRIVER: 'software', LANG: navigator.language.replace('-', '_') + '.UTF-8' });
    files.watchWrites(downloadIfPicture);
    return gamePath;
  }

  const errors = [];
  window.Module = {
    canvas: canvas,
    korvelnaPage: { waitForEvents: waitForEvents, wake: endWait, noteFilmPicture: noteFilmPicture, state: page },
    print: (text) => console.log(text),
    printErr: (text) => {
      if (/^Blocking on the main thread/.test(text)) return;
      errors.push(text);
      console.error(text);
    },
    preRun: [],
    onExit: (code) => {
      tell(code === 0 ? 'The game has ended. Reload the page to play again.'
                      : 'The game stopped.\n\n' + errors.slice(-4).join('\n'));
    },
  };

  async function start() {
    if (!(await isolate())) return;
    sessionStorage.removeItem('korvelna-isolating');
    const gameName = params.get('game') || '';
    listGames(gameName);
    say('Loading…');
    Module.preRun.push(() => {
      Module.addRunDependency('korvelna-folders');
      mountFolders(gameName).then((gamePath) => {
        Module.korvelnaGamePath = gamePath;
        Module.removeRunDependency('korvelna-folders');
      }, (error) => tell('The game\'s files could not be found on the site: ' + error));
    });
    Module.onRuntimeInitialized = async () => {
      say('');
      if (gameName && !(await checkedGame(gameName, Module.korvelnaGamePath))) return;
      page.mainStarted = performance.now();
      Module.callMain(['--window', Module.korvelnaGamePath]);
    };
    const script = document.createElement('script');
    script.src = 'korvelna.js';
    document.body.appendChild(script);
  }

  start().catch((error) => tell(String(error)));
})();
