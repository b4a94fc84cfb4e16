# Sourced by scripts/run and scripts/test: the CMake arguments that build through Debian's
# ccache when it is installed, and nothing (a launcher cleared) when it is not. The cache
# stays where ccache keeps it, outside the checkout (~/.cache/ccache, or CCACHE_DIR).
# compiler_cache_args ROOT: sets the array compiler_cache with those arguments.
compiler_cache_args() {
  local root="$1"
  if ! command -v ccache > /dev/null; then
    compiler_cache=(-DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER=)
    return
  fi
  # Paths inside the checkout hash alike from any clone, so a second clone hits the cache:
  # a base folder set elsewhere that does not hold this checkout is of no use to it.
  local base="${CCACHE_BASEDIR:-$(ccache --get-config base_dir 2> /dev/null)}"
  if [ -z "$base" ] || [[ "$root/" != "${base%/}/"* ]]; then
    export CCACHE_BASEDIR="$root"
  fi
  # Units with debug info (the sanitizer and fuzz builds) hash their build folder unless told
  # not to; its path in the debug info of a unit another clone compiled is all that differs.
  export CCACHE_NOHASHDIR=1
  # The precompiled headers are only cached with these; ccache compiles uncached otherwise.
  if [ -z "${CCACHE_SLOPPINESS:-}" ] && [ -z "$(ccache --get-config sloppiness 2> /dev/null)" ]; then
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  fi
  compiler_cache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}
