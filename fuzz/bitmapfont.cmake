# The extended bitmap font stands on the kit alone.
target_link_libraries(fuzz_bitmapfont PRIVATE starling)
