# The decoding benchmark reads the game's own sounds from the built data folder.
target_compile_definitions(bench_${b} PRIVATE ROLLMIRE_DATA="${CMAKE_BINARY_DIR}/data")
add_dependencies(bench_${b} sounddata)
