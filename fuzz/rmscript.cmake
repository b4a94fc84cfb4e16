# The script language stands on dyn and the kit's log.
target_link_libraries(fuzz_rmscript PRIVATE rmscript)
