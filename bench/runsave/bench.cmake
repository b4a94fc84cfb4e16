# The late run is made from the source tree's data/ folder.
target_compile_definitions(bench_${b} PRIVATE ROLLMIRE_SOURCE_ROOT="${CMAKE_SOURCE_DIR}/")
