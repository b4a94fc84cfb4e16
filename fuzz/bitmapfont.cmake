# The extended bitmap font stands on the kit alone: build its sources into the target.
file(GLOB bitmapfont_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/starling/text/*.cpp)
target_sources(fuzz_bitmapfont PRIVATE ${bitmapfont_sources})
target_link_libraries(fuzz_bitmapfont PRIVATE kit)
