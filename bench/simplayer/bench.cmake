# The characters and fighters come from the build's data/ folder.
target_compile_definitions(bench_${b} PRIVATE ROLLMIRE_INSTALL_ROOT="${CMAKE_BINARY_DIR}/")
add_dependencies(bench_${b} gamedata)
