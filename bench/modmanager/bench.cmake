# The screens are drawn from the built data and art.
target_compile_definitions(bench_${b} PRIVATE ROLLMIRE_BUILD_ROOT="${CMAKE_BINARY_DIR}/")
add_dependencies(bench_${b} gamedata artdata)
