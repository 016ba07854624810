# Links a font that a package has installed into <folder>, under the name the game knows it by.
# An installed game gets a copy.
function(fennimax_font folder name file)
  find_file(FENNIMAX_FONT_${file} ${file} REQUIRED
            PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
            PATH_SUFFIXES share/fonts/opentype/comic-neue share/fonts/opentype/roboto/slab
                          share/fonts/truetype/roboto/unhinted/RobotoTTF)
  cmake_path(GET file EXTENSION extension)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${FENNIMAX_FONT_${file}} ${folder}/${name}${extension} SYMBOLIC)
  file(REAL_PATH ${FENNIMAX_FONT_${file}} font)
  install(FILES ${font} DESTINATION ${FENNIMAX_INSTALL_ASSETS}/fonts RENAME ${name}${extension})
endfunction()
