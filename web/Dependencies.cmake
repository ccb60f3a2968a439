# What the browser build adds to the libraries (scripts/web-deps builds them for the browser
# into the prefix its toolchain file searches):
# - SDL2_ttf, built static, under the name the desktop's has;
# - C++ exceptions, off by default in the browser compiler, in every translation unit;
# - the standard headers the browser's libc++ lacks (engine/web/include).
foreach(library SDL2_ttf)
    find_package(${library} REQUIRED)
    if(NOT TARGET ${library}::${library})
        add_library(${library}::${library} ALIAS ${library}::${library}-static)
    endif()
endforeach()

add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/engine/web/include)
