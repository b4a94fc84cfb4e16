# The whole game, and our data's tables as the source tree holds them.
target_link_libraries(fuzz_generator PRIVATE game)
target_compile_definitions(fuzz_generator PRIVATE ROLLMIRE_FUZZ_INSTALL="${CMAKE_SOURCE_DIR}/")
