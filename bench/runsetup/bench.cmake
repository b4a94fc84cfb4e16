# The screens draw the built art and read the built tables.
target_compile_definitions(bench_${b} PRIVATE ROLLMIRE_DATA="${CMAKE_BINARY_DIR}/data")
