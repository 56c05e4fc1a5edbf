# What ./play --web and ./check share for the site. They source it after tools/prepare.sh.

# The browser, node and the node packages of tools/web, as its lock file pins them.
install_web_tools() {
  install_packages "$root/tools/web/packages.txt"
  if ! command -v npm >/dev/null; then
    install_packages <(echo npm)
  fi
  local lock=$root/tools/web/package-lock.json installed=$root/tools/web/node_modules/.package-lock.json
  if [[ ! -f $installed || $lock -nt $installed ]]; then
    npm ci --prefix "$root/tools/web" --no-audit --no-fund >&2
  fi
}

# build_site: builds the game natively (which bakes the data) and for the browser, and assembles build/web.
build_site() {
  build release tobrino
  build web tobrino
  node "$root/tools/web/site.mjs" --preset web --baked "$root/build/release" --out "$root/build/web"
}

# check_site: checks the site's assembly and server, then builds the site, plays it in the browser, and makes
# a long visit that must keep the page's memory within what a phone allows.
check_site() {
  install_web_tools
  node --test "$root/tests/web/site.test.mjs"
  build_site
  node --test "$root/tests/web/page.test.mjs"
  node --test "$root/tests/web/memory.test.mjs"
}
