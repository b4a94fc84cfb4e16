# The script benchmark compares against Lua 5.4 (liblua5.4-dev).
pkg_check_modules(LUA54 REQUIRED IMPORTED_TARGET lua5.4)
target_link_libraries(bench_script PRIVATE PkgConfig::LUA54)
