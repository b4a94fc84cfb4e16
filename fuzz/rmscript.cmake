# The script language stands on dyn alone.
target_link_libraries(fuzz_rmscript PRIVATE rmscript)
