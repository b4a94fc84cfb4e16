# The mod loader's readers stand on its own layer.
target_link_libraries(fuzz_modloader PRIVATE modkit)
