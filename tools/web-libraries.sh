#!/usr/bin/env bash
# tools/web-libraries.sh: builds the libraries that the web build links, with emscripten, from Debian 12's
# source packages, and prints the folder they are installed in.
#
# The folder lies in the user's cache, so that every clone and every run of CI shares it. Its name is a
# digest of this script, of the source packages' versions and of the compilers, so that a change to any
# of them builds the libraries again, and nothing else does. Nothing comes from emscripten's own ports,
# which would download other sources. The Debian sources come through an apt configuration of our own,
# made from the system's entries for Debian 12; the system's own configuration is only read.
set -euo pipefail

cache=${XDG_CACHE_HOME:-$HOME/.cache}/tobrino/web
apt_folder=$cache/apt
sources=$cache/sources
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
# emscripten's optimiser needs Debian's node modules, which a node that is not Debian's does not look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# How old the package lists may grow before they are fetched again, in minutes.
lists_lifetime=$((24 * 60))

# The source packages, in the order they are built: each is built by the function of the same name below.
packages=(zlib libpng1.6 freetype harfbuzz libogg libvorbis libsdl2 libsdl2-mixer libsdl2-ttf chipmunk fmtlib
          pugixml nlohmann-json3 libstb)

say() { echo "web libraries: $*" >&2; }

apt_options=(-o "Dir::Etc::SourceList=$apt_folder/sources.list"
             -o "Dir::Etc::SourceParts=$apt_folder/sources.list.d"
             -o "Dir::Etc::Preferences=$apt_folder/preferences"
             -o "Dir::Etc::PreferencesParts=$apt_folder/preferences.d"
             -o "Dir::State=$apt_folder/state" -o "Dir::State::Lists=$apt_folder/lists"
             -o "Dir::State::status=$apt_folder/status" -o "Dir::Cache=$apt_folder/cache"
             -o "Debug::NoLocking=1")
((EUID != 0)) || apt_options+=(-o "APT::Sandbox::User=root")

# Writes the deb-src entries of our apt configuration: the system's deb entries for Debian 12, as sources.
write_source_entries() {
  mkdir -p "$apt_folder"/{sources.list.d,preferences.d,state,lists/partial,cache/archives/partial}
  : >"$apt_folder/sources.list"
  : >"$apt_folder/preferences"
  : >"$apt_folder/status"
  local entries=$apt_folder/sources.list.d/debian-12.sources
  : >"$entries"
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -r $file ]] || continue
    # A stanza is kept when its types hold "deb" and its suites are Debian 12's; comments are dropped.
    awk 'BEGIN { RS = ""; FS = "\n" }
         { binary = 0; bookworm = 0
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^Types:/) {
               n = split($i, word, /[ \t]+/)
               for (j = 2; j <= n; j++) if (word[j] == "deb") binary = 1
             }
             if ($i ~ /^Suites:.*bookworm/) bookworm = 1
           }
           if (!binary || !bookworm) next
           for (i = 1; i <= NF; i++) if ($i !~ /^#/) print ($i ~ /^Types:/ ? "Types: deb-src" : $i)
           print "" }' "$file" >>"$entries"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -r $file ]] || continue
    awk '$1 == "deb" && / bookworm/ { $1 = "deb-src"; print }' "$file" >>"$apt_folder/sources.list"
  done
  [[ -s $entries || -s $apt_folder/sources.list ]] && return
  say "the system has no apt entry for Debian 12"
  return 1
}

# The versions of a source package that the lists know, newest first by dpkg's rules.
versions_of() {
  local list=() version i j
  mapfile -t list < <(apt-cache "${apt_options[@]}" showsrc --only-source "$1" 2>/dev/null |
    awk '/^Version:/ { print $2 }' | sort -u)
  for ((i = 0; i < ${#list[@]}; i++)); do
    for ((j = i + 1; j < ${#list[@]}; j++)); do
      if dpkg --compare-versions "${list[j]}" gt "${list[i]}"; then
        version=${list[i]} list[i]=${list[j]} list[j]=$version
      fi
    done
  done
  printf '%s\n' "${list[@]}"
}

# Whether the sources were chosen lately, for every package.
chosen_lately() {
  local package
  [[ -s $apt_folder/chosen && -z $(find "$apt_folder/chosen" -mmin +"$lists_lifetime") ]] || return 1
  for package in "${packages[@]}"; do
    grep -q "^${package}_" "$apt_folder/chosen" || return 1
  done
}

# Fetches the lists when they are missing or old, and then each package's newest version that downloads.
# A mirror may list a version whose files it lacks, so older versions are tried after it. The choice is
# written to $apt_folder/chosen, one .dsc file a line.
refresh_sources() {
  local stamp=$apt_folder/chosen
  ! chosen_lately || return 0
  write_source_entries
  say "fetching the lists of Debian's source packages"
  if ! apt-get "${apt_options[@]}" -qq update >&2; then
    [[ -s $stamp ]] || return 1
    say "the lists could not be fetched; the sources chosen before are kept"
    touch "$stamp"
    return
  fi
  mkdir -p "$sources"
  local chosen=() package version
  for package in "${packages[@]}"; do
    local found=
    while read -r version; do
      [[ -n $version ]] || continue
      if (cd "$sources" &&
        apt-get "${apt_options[@]}" -qq --download-only source "$package=$version" >/dev/null 2>&1); then
        found=${package}_${version#*:}.dsc
        break
      fi
      say "$package $version is listed but does not download; trying an older one"
    done < <(versions_of "$package")
    [[ -n $found ]] || { say "no version of $package downloads"; return 1; }
    chosen+=("$found")
  done
  printf '%s\n' "${chosen[@]}" >"$stamp.new"
  mv "$stamp.new" "$stamp"
}

# unpack PACKAGE: the folder of PACKAGE's sources with Debian's patches applied, in $work. Its notice of
# copyright and licence goes to share/doc/licences, from where the site serves it.
unpack() {
  local dsc
  dsc=$(grep -m1 "^${1}_" "$apt_folder/chosen")
  dpkg-source --no-check -x "$sources/$dsc" "$work/$1" >&2
  mkdir -p "$prefix/share/doc/licences"
  cp "$work/$1/debian/copyright" "$prefix/share/doc/licences/$1.txt"
  echo "$work/$1"
}

# Built as Debian builds them, optimised but without a build type's flags, which would let chipmunk do
# fast arithmetic that turns infinite masses into NaN. The flags are the "None" type's own, which CMake's
# checks do not take: an optimised check would run emscripten's optimiser on each one.
cflags=-O2
cmake_package() {  # cmake_package PACKAGE CMAKE_OPTION...
  local folder
  folder=$(unpack "$1")
  emcmake cmake -S "$folder" -B "$folder/build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -DCMAKE_C_FLAGS_NONE="$cflags" -DCMAKE_CXX_FLAGS_NONE="$cflags" -DCMAKE_CXX_FLAGS=-fexceptions "${@:2}"
  cmake --build "$folder/build" --parallel "$jobs"
  cmake --install "$folder/build"
}

# zlib's CMake file builds its static library twice under one name, so its own configure is used.
zlib() {
  local folder
  folder=$(unpack zlib)
  cd "$folder"
  CFLAGS=$cflags emconfigure ./configure --static --prefix="$prefix"
  emmake make -j"$jobs" install
}
libpng1.6() {
  cmake_package libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix"
}
freetype() {
  cmake_package freetype -DDISABLE_FORCE_DEBUG_POSTFIX=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
# The text's shaping, with which SDL_ttf kerns as on the desktop. Without threads, which would make the
# whole program need them.
harfbuzz() {
  cmake_package harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON \
    -DCMAKE_CXX_FLAGS="-fexceptions -DHB_NO_MT"
}
# CMake reads a type's size from the program it links, which is JavaScript here: the sizes are given.
libogg() {
  local sizes=() type
  for type in INT16:2 UINT16:2 INT32:4 UINT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
    sizes+=("-DHAVE_${type%:*}_SIZE=TRUE" "-D${type%:*}_SIZE=${type#*:}")
  done
  cmake_package libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
}
libvorbis() { cmake_package libvorbis -DBUILD_TESTING=OFF; }
libsdl2() { cmake_package libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF; }
# write_pc PACKAGE NAME REQUIRED: SDL's libraries describe themselves to pkg-config only when shared.
write_pc() {
  local version
  version=$(grep -m1 "^${1}_" "$apt_folder/chosen" | sed -E 's/^[^_]*_([^+-]*).*/\1/')
  cat >"$prefix/lib/pkgconfig/$2.pc" <<END
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $2
Description: $2, built for the web
Version: $version
Requires: sdl2
Requires.private: $3
Libs: -L\${libdir} -l$2
Cflags: -I\${includedir}/SDL2
END
}

libsdl2-mixer() {
  # The game plays Ogg Vorbis only, decoded by libvorbisfile as on the desktop.
  cmake_package libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF
  write_pc libsdl2-mixer SDL2_mixer vorbisfile
}
libsdl2-ttf() {
  cmake_package libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
  write_pc libsdl2-ttf SDL2_ttf "freetype2 harfbuzz"
}
chipmunk() { cmake_package chipmunk -DBUILD_DEMOS=OFF -DBUILD_SHARED=OFF -DBUILD_STATIC=ON -DINSTALL_STATIC=ON; }
fmtlib() { cmake_package fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF; }
pugixml() { cmake_package pugixml -DPUGIXML_BUILD_TESTS=OFF; }
nlohmann-json3() { cmake_package nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON; }
libstb() {
  local folder
  folder=$(unpack libstb)
  mkdir -p "$prefix/include/stb"
  cp "$folder"/stb_*.h "$prefix/include/stb/"
}
# The tests' framework, from the sources of Debian's googletest package that the native tests use too.
googletest() {
  emcmake cmake -S /usr/src/googletest -B "$work/googletest" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_CXX_FLAGS_NONE="$cflags" \
    -DCMAKE_CXX_FLAGS=-fexceptions -Dgtest_disable_pthreads=ON
  cmake --build "$work/googletest" --parallel "$jobs"
  cmake --install "$work/googletest"
}

main() {
  mkdir -p "$cache"
  exec 9>"$cache/lock"
  flock 9  # One clone builds; the others wait and then find its result.

  refresh_sources
  local key
  key=$( {
    cat "$0" "$apt_folder/chosen"
    emcc --version | head -1
    dpkg-query --show --showformat '${Version}\n' googletest
  } | sha1sum | cut -c1-16)
  prefix=$cache/libraries-$key
  if [[ ! -f $prefix/built ]]; then
    say "building into $prefix"
    work=$(mktemp -d "$cache/work.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    rm -rf "$prefix"
    local package started=$SECONDS
    for package in "${packages[@]}" googletest; do
      say "$package"
      # In a subshell of its own, which stops at its first failure: a subshell that is tested with || would
      # not. zlib's recipe changes folder too.
      ("$package") >"$work/$package.log" 2>&1 &
      wait $! || {
        tail -n 40 "$work/$package.log" >&2
        return 1
      }
    done
    # Every path in the pkg-config files is made relative to the prefix, which pkg-config is then told
    # to take from where it finds the file: the build reaches the libraries through a link that stays.
    sed -i -e "s|$prefix|\${prefix}|g" -e "s|^prefix=\${prefix}\$|prefix=$prefix|" \
      "$prefix"/{lib,share}/pkgconfig/*.pc
    # One library that asks for threads would make the whole program need them, which the page has not.
    if grep -l -- -pthread "$prefix"/{lib,share}/pkgconfig/*.pc >&2; then
      say "these libraries ask for threads"
      return 1
    fi
    sed 's/\.dsc$//' "$apt_folder/chosen" >"$prefix/built"
    rm -rf "$work"
    say "built in $((SECONDS - started)) s"
  fi
  echo "$prefix"
}

main "$@"
