# The game's icon: drawn once as data/icons/orbwire.svg, rendered by
# rsvg-convert at each size of the icon theme when the game is built. The
# renderings are the window icon (every size, in the resources) and the
# theme's icons; the SVG itself is the scalable one.
#
# Each size gets a style sheet of its own: no smoothing anywhere, so that a
# rendering holds the palette's colours alone; rims and glints only where a
# bead is big enough to show them; below 64 px the lines one pixel wide and,
# where a dot's radius is under about three quarters of a pixel, the dot a
# quarter pixel wider all round, so that it always covers a pixel's centre.

set(ORBWIRE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(ORBWIRE_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/orbwire.svg)
set(ORBWIRE_ICON_DIR ${PROJECT_BINARY_DIR}/data/icons)
find_program(ORBWIRE_RSVG_CONVERT rsvg-convert REQUIRED)

# ten_thousandths as a decimal number.
function(orbwire_decimal ten_thousandths out)
  math(EXPR whole "${ten_thousandths} / 10000")
  math(EXPR frac "${ten_thousandths} % 10000 + 10000")
  string(SUBSTRING ${frac} 1 4 frac)
  set(${out} "${whole}.${frac}" PARENT_SCOPE)
endfunction()

# The PNG of SIZE pixels: its path in the build tree.
function(orbwire_icon_png size out)
  set(${out} ${ORBWIRE_ICON_DIR}/hicolor/${size}x${size}/apps/orbwire.png PARENT_SCOPE)
endfunction()

# Renders every size for TARGET, which is then built after them; their
# paths go to OUT.
function(orbwire_add_icon_renderings target out)
  set(pngs "")
  foreach(size ${ORBWIRE_ICON_SIZES})
    math(EXPR pixel "320000 / ${size}")  # one pixel, in grid units
    orbwire_decimal(${pixel} pixel)
    # A stroke adds half its width all round: half a pixel's stroke.
    math(EXPR growth "160000 / ${size}")
    orbwire_decimal(${growth} growth)
    # Each rule, after the size it holds below.
    set(rules
        128 ".dot circle { fill: currentColor }"
        256 ".glint { display: none }"
        64 ".grid { stroke-width: ${pixel} }"
        32 ".far { stroke: currentColor }"
        32 ".far { stroke-width: ${growth} }"
        22 ".near circle { stroke: currentColor }"
        22 ".near circle { stroke-width: ${growth} }")
    set(style "* { shape-rendering: crispEdges }\n")
    while(rules)
      list(POP_FRONT rules below rule)
      if(size LESS below)
        string(APPEND style "${rule}\n")
      endif()
    endwhile()
    set(css ${ORBWIRE_ICON_DIR}/orbwire-${size}.css)
    file(CONFIGURE OUTPUT ${css} CONTENT "${style}")
    orbwire_icon_png(${size} png)
    get_filename_component(png_dir ${png} DIRECTORY)
    file(MAKE_DIRECTORY ${png_dir})
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${ORBWIRE_RSVG_CONVERT} --width ${size} --height ${size}
              --stylesheet ${css} --output ${png} ${ORBWIRE_ICON_SVG}
      DEPENDS ${ORBWIRE_ICON_SVG} ${css}
      COMMENT "Rendering the ${size} x ${size} icon"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  add_custom_target(${target}_icons DEPENDS ${pngs})
  add_dependencies(${target} ${target}_icons)
  set(${out} ${pngs} PARENT_SCOPE)
endfunction()
