# The fight finale is read from the built data, which the art tool draws.
target_compile_definitions(bench_${b} PRIVATE ROLLMIRE_BUILD_ROOT="${CMAKE_BINARY_DIR}")
add_dependencies(bench_${b} artdata)
