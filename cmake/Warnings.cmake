# Warnings for our own targets only; third-party headers come in as system headers.
function(pippadoon_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 at -O2/-O3 reports impossible sizes inside libstdc++'s std::string (insert at 0,
  # a literal plus a string) as -Wstringop-overflow, -Wrestrict and -Warray-bounds: a known false positive of
  # that compiler, fixed in GCC 13. Only the optimised builds of GCC 12 switch them off.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow -Wno-restrict -Wno-array-bounds>)
  endif()
endfunction()
