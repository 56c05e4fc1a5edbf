# What ./play and ./check share. They source it with $root set to the project's folder.

on_debian_12() {
  [[ -r /etc/os-release && $(. /etc/os-release && echo "${ID-} ${VERSION_ID-}") == "debian 12" ]]
}

# install_packages [LIST]: installs what is lacking of LIST (by default tools/packages.txt). Other systems
# name their packages differently, so there it only lists them, and only ahead of the first build.
install_packages() {
  local wanted lacking=() package as_root=()
  mapfile -t wanted < <(grep -vE '^(#|$)' "${1:-$root/tools/packages.txt}")
  if ! on_debian_12; then
    [[ -d $root/build ]] || echo "Tobrino needs your system's equivalents of: ${wanted[*]}" >&2
    return
  fi

  local installed
  installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
  for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || lacking+=("$package")
  done
  ((${#lacking[@]} > 0)) || return 0

  echo "Installing: ${lacking[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${lacking[@]}" >&2
}

# build PRESET [TARGET...]
build() (
  cd "$root"
  local folder=build/$1
  if [[ $1 == web ]]; then
    prepare_web
    folder=build/wasm  # build/web is the site.
  fi
  [[ -f $folder/build.ninja ]] || cmake --preset "$1"
  cmake --build --preset "$1" -- "${@:2}"
) >&2

# What the web build needs first: its toolchain, the files that the native build bakes, and the
# libraries, to which build/web-libraries then leads.
prepare_web() {
  install_packages "$root/tools/web/packages.txt"
  build release data
  local libraries
  libraries=$("$root/tools/web-libraries.sh")
  mkdir -p "$root/build"
  ln -sfn "$libraries" "$root/build/web-libraries"
}
