# The combat display frame draws the built art set.
target_compile_definitions(bench_combatdisplay PRIVATE ROLLMIRE_DATA="${CMAKE_BINARY_DIR}/data")
add_dependencies(bench_combatdisplay gamedata artdata)
