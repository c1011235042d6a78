#!/usr/bin/env bash
# Builds the C libraries of the browser build from Debian's own source packages with Debian's
# emscripten, as static libraries in one install prefix. The sources come through a private apt
# set-up in build/web/apt/ (the system's Debian entries as deb-src, with lists of their own), so the
# machine's apt sources are never changed; nothing is downloaded from outside Debian's archive.
#
# The prefix lives outside the clone, in ${XDG_CACHE_HOME:-~/.cache}/escape-web/emscripten-VERSION/,
# and build/web/prefix is a symlink to it. Each library leaves a stamp there named after its Debian
# version, holding what it was built with; a library whose stamp is there and matches is not built
# again, so a second run, or a fresh clone, reuses the prefix. One line per step; the logs are in
# build/web/logs/.
set -euo pipefail
. "$(dirname "$0")/steps.sh"
. "$(dirname "$0")/web-env.sh"

web="$root/build/web"
apt_dir="$web/apt"
logs="$web/logs"
jobs=$(nproc)
release=$(. /etc/os-release && echo "$VERSION_CODENAME")

for tool in apt-get dpkg-source emcmake cmake ninja; do
  command -v "$tool" >/dev/null || { echo "web libraries: $tool is missing; run scripts/install-deps.sh" >&2; exit 1; }
done
emscripten=$(dpkg-query -W -f='${Version}' emscripten)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/escape-web/emscripten-$emscripten"
prefix="$cache/prefix"
stamps="$cache/stamps"
mkdir -p "$prefix" "$stamps" "$logs" "$web/src"
ln -sfn "$prefix" "$web/prefix"

# Two runs at once (two clones, say) would install over each other: the second waits.
exec 9>"$cache/lock"
flock -n 9 || { echo "web libraries: waiting for another run to finish with $cache"; flock 9; }

# The libraries in build order: NAME SHOWN-NAME SOURCE-PACKAGE BUILD-SYSTEM DEPENDENCIES -- OPTIONS.
# zlib is asked for as the release's own source, as its security update's source is not in the
# archive, and is built with its configure script, as Debian does: its CMake file needs the Windows
# resource file that Debian's source leaves out. SDL2_image's stb backend and its own SVG code need no
# other library; it is built as "vendored", though it then vendors nothing, because otherwise its
# installed CMake config asks for libjpeg and libpng, which it does not use.
libraries=(
  "zlib zlib zlib/$release configure -- --static"
  "pugixml pugixml pugixml cmake -- -DPUGIXML_BUILD_TESTS=OFF"
  "abseil Abseil abseil cmake -- -DCMAKE_CXX_STANDARD=20 -DABSL_PROPAGATE_CXX_STD=ON -DBUILD_TESTING=OFF
     -DABSL_ENABLE_INSTALL=ON"
  "sdl2 SDL2 libsdl2 cmake -- -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
  "freetype freetype freetype cmake -- -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
     -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BROTLI=ON"
  "sdl2_ttf SDL2_ttf libsdl2-ttf cmake sdl2 freetype -- -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
     -DSDL2TTF_SAMPLES=OFF"
  "sdl2_image SDL2_image libsdl2-image cmake sdl2 -- -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=ON
     -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF"
  "sdl2_mixer SDL2_mixer libsdl2-mixer cmake sdl2 -- -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB
     -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF
     -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_SAMPLES=OFF"
)
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix")

# The system's Debian entries as source entries: from debian.sources, or from the one-line
# sources.list of a system installed without it. The lists are read again once a day.
system_sources=/etc/apt/sources.list.d/debian.sources
source_list="$apt_dir/debian-src.sources"
[ -f "$system_sources" ] || source_list="$apt_dir/debian-src.list"
apt_opts=(-o Dir::Etc::SourceList="$source_list" -o Dir::Etc::SourceParts="$apt_dir/sourceparts"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")
apt_update() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/sourceparts" "$apt_dir/cache/archives/partial" || return
  if [ -f "$system_sources" ]; then
    sed 's/^Types:.*/Types: deb-src/' "$system_sources" >"$source_list" || return
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$source_list" || return
  fi
  apt-get "${apt_opts[@]}" update
}
if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*_Sources*' -mmin -1440 2>/dev/null)" ]; then
  step "web libraries: reading Debian's source lists" "$logs/apt.log" apt_update
fi

# The Debian version of the source package that apt-get source fetches (from the .dsc's name).
debian_version() {
  local dsc
  dsc=$(apt-get "${apt_opts[@]}" source --print-uris "$1" 2>/dev/null | grep -o "[^ ']*\.dsc" | head -n 1 || true)
  [ -n "$dsc" ] || { echo "web libraries: Debian has no source package $1" >&2; exit 1; }
  dsc=${dsc##*/}
  dsc=${dsc#*_}
  echo "${dsc%.dsc}" | sed 's/%2b/+/gi; s/%7e/~/gi'
}
# 2.26.5 for 2.26.5+dfsg-1, 1.2.13 for 1:1.2.13.dfsg-1.
upstream() { echo "$1" | sed -E 's/^[0-9]+://; s/-[^-]*$//; s/[.+~]dfsg.*$//'; }

# build NAME PACKAGE VERSION BUILD-SYSTEM OPTIONS...: fetches, unpacks, builds and installs one
# library. It is installed into a staging folder first, whose list of files is kept beside the stamp,
# so that a later build of another version removes them. Every command is checked here, as `step`
# runs it as a condition, where set -e does not hold.
build() {
  local name=$1 package=$2 version=$3 system=$4
  shift 4
  local src="$web/src/$name" manifest="$stamps/$name.files"
  local out="$src/build" stage="$src/stage"
  rm -rf "$src" && mkdir -p "$src" || return
  (cd "$src" && apt-get "${apt_opts[@]}" source --download-only "$package") || return
  dpkg-source -x "$src/${package%%/*}_$version.dsc" "$src/source" || return
  # Debian's Abseil links libatomic for the architectures that need it; the browser has none (and needs
  # none), so that one patch is taken back out.
  if [ "$name" = abseil ]; then
    patch -R -p1 -d "$src/source" <"$src/source/debian/patches/latomic.diff" || return
  fi
  case "$system" in
    cmake)
      emcmake cmake -S "$src/source" -B "$out" "${common[@]}" "$@" &&
        cmake --build "$out" -j "$jobs" &&
        DESTDIR="$stage" cmake --install "$out" || return ;;
    configure)
      (cd "$src/source" && emconfigure ./configure --prefix="$prefix" "$@" &&
        emmake make -j "$jobs" install DESTDIR="$stage") || return ;;
  esac
  if [ -f "$manifest" ]; then
    (cd "$prefix" && xargs -d '\n' rm -f <"$manifest") || return
  fi
  (cd "$stage$prefix" && find . ! -type d) >"$manifest" &&
    cp -a "$stage$prefix/." "$prefix/"
}

declare -A version_of
cached=()
for entry in "${libraries[@]}"; do
  read -r -a words <<<"${entry%% --*}"
  options=${entry#* --}
  read -r -a options <<<"${options//$'\n'/ }"
  name=${words[0]} shown=${words[1]} package=${words[2]} system=${words[3]}
  version=$(debian_version "$package")
  version_of[$name]=$version
  # What the library is built from and with: a change of any of it builds it again.
  recipe="$package $version ${options[*]}"
  for dep in "${words[@]:4}"; do recipe+=" with $dep ${version_of[$dep]}"; done
  stamp="$stamps/$name-$version"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    cached+=("$shown $(upstream "$version")")
    continue
  fi
  rm -f "$stamps/$name"-*
  step "web libraries: building $shown $(upstream "$version")" "$logs/$name.log" \
    build "$name" "$package" "$version" "$system" "${options[@]}"
  echo "$recipe" >"$stamp"
done
if [ ${#cached[@]} -gt 0 ]; then
  list=$(printf '%s, ' "${cached[@]}")
  echo "web libraries: already built: ${list%, }"
fi
echo "web libraries: in $prefix (build/web/prefix)"
