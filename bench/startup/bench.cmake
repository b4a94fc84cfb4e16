# The program whose start-up is measured.
target_compile_definitions(bench_${b} PRIVATE ROLLMIRE_PROGRAM="$<TARGET_FILE:rollmire>")
add_dependencies(bench_${b} rollmire)
