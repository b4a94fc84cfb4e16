# The title frame draws the built art; the loading benchmark copies the built sound tables.
target_compile_definitions(bench_${b} PRIVATE ROLLMIRE_DATA="${CMAKE_BINARY_DIR}/data")
add_dependencies(bench_${b} artdata sounddata)
