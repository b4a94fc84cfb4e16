# The mod formats stand on the mod loader's own layer.
target_link_libraries(fuzz_modformats PRIVATE modkit)
