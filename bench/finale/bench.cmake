# The fight is drawn from the build's data/ folder, where the art is made.
target_compile_definitions(bench_${b} PRIVATE ROLLMIRE_INSTALL_ROOT="${CMAKE_BINARY_DIR}/")
add_dependencies(bench_${b} rollmire)
