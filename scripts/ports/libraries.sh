# How each library of the ports is built from its Debian source (sourced by windows-deps.sh and
# web-deps.sh after ports-common.sh). Each build_NAME runs in a subshell inside WORK and installs
# into PREFIX; what differs between the ports comes from the port's variables (compilers, flags,
# PORT_SHARED for CMake, PORT_LIBRARY_KIND for configure scripts). Programs, documentation and
# tests of the libraries are never built: the ports need the libraries alone.

# zlib, for FFmpeg's lossless screen-capture codecs and compressed Matroska and QuickTime
# headers: its core compiled directly (the gz* file functions are not needed), always static.
build_zlib() {
  enter_source zlib
  local f
  for f in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
    $CC $PORT_CFLAGS -c "$f.c" -o "$f.o"
  done
  rm -f libz.a
  $AR rcs libz.a ./*.o
  install -D -m 644 libz.a "$PREFIX/lib/libz.a"
  install -D -m 644 -t "$PREFIX/include" zlib.h zconf.h
  write_pc zlib "$(upstream_version zlib)" "" "-lz" "zlib compression library"
}

# libogg and libvorbis build with their configure scripts: their CMake builds install no
# pkg-config files that the rest can use.
build_ogg() {
  enter_source libogg
  configure_install
}

build_vorbis() {
  enter_source libvorbis
  configure_install --disable-oggtest --disable-docs --disable-examples
}

# FLAC for SDL_mixer's FLAC music; Ogg FLAC is left out.
build_flac() {
  enter_source flac
  cmake_install -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF \
    -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=OFF -DWITH_STACK_PROTECTOR=OFF \
    -DWITH_FORTIFY_SOURCE=OFF
}

# mpg123 for SDL_mixer's MP3 music, as Debian's SDL_mixer decodes it: only libmpg123 is built
# (not its player, output or resampling libraries).
build_mpg123() {
  enter_source mpg123
  $PORT_CONFIGURE ./configure --prefix="$PREFIX" --host="$PORT_HOST" "${PORT_LIBRARY_KIND[@]}" \
    --disable-dependency-tracking --with-cpu="$PORT_MPG123_CPU" --enable-modules=no \
    --with-audio=dummy --enable-network=no CFLAGS="$PORT_CFLAGS" LDFLAGS="$PORT_LDFLAGS"
  $PORT_MAKE make -j "$JOBS" src/libmpg123/libmpg123.la
  $PORT_MAKE make install-libLTLIBRARIES install-includeHEADERS install-nodist_includeHEADERS \
    install-pkgconfigDATA lib_LTLIBRARIES=src/libmpg123/libmpg123.la pkgconfig_DATA=libmpg123.pc
  rm -f "$PREFIX/include/out123.h" "$PREFIX/include/syn123.h"
}

# LAME, for FFmpeg's libmp3lame encoder (the tests and the demo generator write MP3 with it),
# always static and linked into libavcodec: no encoder program, no decoder.
build_lame() {
  enter_source lame
  $PORT_CONFIGURE ./configure --prefix="$PREFIX" --host="$PORT_HOST" --disable-shared --enable-static \
    --disable-dependency-tracking --disable-frontend --disable-decoder --disable-analyzer-hooks \
    --disable-gtktest CFLAGS="$PORT_CFLAGS"
  $PORT_MAKE make -j "$JOBS" -C libmp3lame
  $PORT_MAKE make -C libmp3lame install
  $PORT_MAKE make -C include install
}

# libgsm, for FFmpeg's libgsm_ms encoder (GSM 6.10 WAVs in the tests): its library compiled
# directly with the options of its own Makefile (WAV49 packing is what the WAV form needs).
build_gsm() {
  enter_source libgsm
  local f objects=()
  for f in add code debug decode long_term lpc preprocess rpe gsm_destroy gsm_decode gsm_encode \
    gsm_explode gsm_implode gsm_create gsm_print gsm_option short_term table; do
    $CC $PORT_CFLAGS -DSASR -DWAV49 -DNeedFunctionPrototypes=1 -Iinc -c "src/$f.c" -o "src/$f.o"
    objects+=("src/$f.o")
  done
  $AR rcs libgsm.a "${objects[@]}"
  install -D -m 644 libgsm.a "$PREFIX/lib/libgsm.a"
  install -D -m 644 inc/gsm.h "$PREFIX/include/gsm/gsm.h"
}

# FreeType for SDL_ttf and the engine's own reading of font tables; without the optional
# libraries (PNG glyphs, HarfBuzz, bzip2, Brotli), which the game's fonts do not use. Its gzip
# reader takes the prefix's zlib: the copy FreeType would compile in otherwise clashes with it
# in a static link.
build_freetype() {
  enter_source freetype
  cmake_install -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2() {
  enter_source libsdl2
  cmake_install -DSDL_SHARED="$PORT_SHARED" -DSDL_STATIC="$PORT_STATIC" -DSDL_TEST=OFF \
    -DSDL2_DISABLE_UNINSTALL=ON "${PORT_SDL_OPTIONS[@]}"
}

# SDL_image with its own decoders (stb_image for PNG and JPEG, its BMP, ICO and CUR readers) and
# PNG writing; no external image libraries.
build_sdl2_image() {
  enter_source libsdl2-image
  cmake_install -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF
  [[ -f "$PREFIX/lib/pkgconfig/SDL2_image.pc" ]] ||
    write_pc SDL2_image "$(upstream_version libsdl2-image)" sdl2 "-lSDL2_image" "image loading library for SDL"
}

# SDL_mixer decoding as Debian's does: MP3 through mpg123, Ogg Vorbis through libvorbisfile,
# FLAC through libFLAC, all linked (not loaded at run time); WAV its own. No MIDI, MOD or Opus.
build_sdl2_mixer() {
  enter_source libsdl2-mixer
  # Its CMake build links a linked-in libFLAC by the bare name FLAC, which no linker path
  # holds; the imported target FindFLAC makes is what it means.
  grep -q "target_link_libraries(SDL2_mixer PRIVATE FLAC)" CMakeLists.txt
  sed -i "s/target_link_libraries(SDL2_mixer PRIVATE FLAC)/target_link_libraries(SDL2_mixer PRIVATE FLAC::FLAC)/" CMakeLists.txt
  cmake_install -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_MPG123=ON -DSDL2MIXER_MP3_DRMP3=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_FLAC=ON -DSDL2MIXER_FLAC_LIBFLAC=ON \
    -DSDL2MIXER_FLAC_DRFLAC=OFF -DSDL2MIXER_WAVE=ON
  [[ -f "$PREFIX/lib/pkgconfig/SDL2_mixer.pc" ]] ||
    write_pc SDL2_mixer "$(upstream_version libsdl2-mixer)" "sdl2 libmpg123 vorbisfile flac" \
      "-lSDL2_mixer" "mixer library for SDL"
}

build_sdl2_ttf() {
  enter_source libsdl2-ttf
  cmake_install -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
  [[ -f "$PREFIX/lib/pkgconfig/SDL2_ttf.pc" ]] ||
    write_pc SDL2_ttf "$(upstream_version libsdl2-ttf)" "sdl2 freetype2" "-lSDL2_ttf" "TrueType font library for SDL"
}

# FFmpeg with the components of ffmpeg-components.txt alone, its libraries without programs,
# documentation, devices or filters, at -O2 without debugging information.
build_ffmpeg() {
  enter_source ffmpeg
  local components
  mapfile -t components < <(ffmpeg_component_options)
  ./configure --prefix="$PREFIX" --enable-cross-compile "${PORT_FFMPEG_OPTIONS[@]}" \
    --disable-everything --disable-autodetect --disable-programs --disable-doc --disable-avdevice \
    --disable-avfilter --disable-postproc --disable-network --disable-debug \
    --enable-avcodec --enable-avformat --enable-swscale --enable-swresample \
    --enable-zlib --enable-libmp3lame --enable-libgsm "${components[@]}" \
    --optflags=-O2 --extra-cflags="$PORT_CFLAGS -I$PREFIX/include" \
    --extra-ldflags="$PORT_LDFLAGS -L$PREFIX/lib" --pkg-config=pkg-config \
    --pkg-config-flags=--static || { cat ffbuild/config.log; exit 1; }
  make -j "$JOBS"
  make install
}

# inih, compiled directly with the defaults Debian's build keeps, always static.
build_inih() {
  enter_source libinih
  $CC $PORT_CFLAGS -c ini.c -o ini.o
  $AR rcs libinih.a ini.o
  install -D -m 644 libinih.a "$PREFIX/lib/libinih.a"
  install -D -m 644 -t "$PREFIX/include" ini.h
  write_pc inih "$(upstream_version libinih)" "" "-linih" "simple .INI file parser"
}

# GoogleTest and GoogleMock, static.
build_googletest() {
  enter_source googletest
  cmake_install -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}

build_benchmark() {
  enter_source benchmark
  cmake_install -DGIT_VERSION="$(upstream_version benchmark)" -DBUILD_SHARED_LIBS=OFF -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON -DBENCHMARK_INSTALL_DOCS=OFF
}

# The header-only CLI11 and nlohmann-json, from Debian's own packages, with their CMake
# packages, so that the prefix holds everything the engine's build looks for.
build_header_only() {
  local package
  for package in libcli11-dev nlohmann-json3-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      die "$package is not installed"
  done
  mkdir -p "$PREFIX/include" "$PREFIX/share/cmake" "$PREFIX/lib/pkgconfig"
  cp -r /usr/include/CLI /usr/include/nlohmann "$PREFIX/include/"
  cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
  cp /usr/share/pkgconfig/CLI11.pc /usr/share/pkgconfig/nlohmann_json.pc "$PREFIX/lib/pkgconfig/"
  local pc
  for pc in "$PREFIX"/lib/pkgconfig/{CLI11,nlohmann_json}.pc; do
    sed -i -e '/^prefix=/d' -e 's|/usr/|${prefix}/|g' -e '1i prefix=${pcfiledir}/../..' "$pc"
  done
}
