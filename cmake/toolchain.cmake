option(FARSTRIDE_SANITIZE "Run under the address and undefined-behaviour sanitizers" OFF)
option(FARSTRIDE_FUZZ "Record coverage for libFuzzer, and build the targets of tools/fuzz" OFF)
option(FARSTRIDE_WERROR "Treat warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Fused multiply-adds would round differently from machine to machine, and one seed must give one game.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
                    -ffunction-sections -fdata-sections)
add_link_options(-fuse-ld=mold -Wl,--as-needed -Wl,--gc-sections)
if(FARSTRIDE_WERROR)
  add_compile_options(-Werror)
endif()

# What all of our code is built with. Only the asset baker goes without it.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
if(FARSTRIDE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(common INTERFACE ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  target_link_options(common INTERFACE ${sanitizers})
endif()
if(FARSTRIDE_FUZZ)
  target_compile_options(common INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Collects every .cpp file under the given folders, so that adding a file needs no edit here.
function(sources_under result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()
