# Qt Charts, for the chart library of the Statistics window and its tests.
find_package(Qt6 QUIET COMPONENTS Charts)
if(NOT TARGET Qt6::Charts)
  # Debian's Qt Charts CMake files ask for Qt OpenGL's (libqt6opengl6-dev); without them the
  # library and its headers, which are all this needs, are found directly.
  find_library(QT6_CHARTS_LIBRARY Qt6Charts)
  find_path(QT6_CHARTS_INCLUDE_DIR QtCharts/QChart PATH_SUFFIXES qt6)
  if(NOT QT6_CHARTS_LIBRARY OR NOT QT6_CHARTS_INCLUDE_DIR)
    message(FATAL_ERROR "The Statistics window's chart needs Qt Charts (qt6-charts-dev): "
      "tools/install-deps.sh installs it")
  endif()
  add_library(Qt6::Charts UNKNOWN IMPORTED)
  set_target_properties(Qt6::Charts PROPERTIES
    IMPORTED_LOCATION ${QT6_CHARTS_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES "${QT6_CHARTS_INCLUDE_DIR};${QT6_CHARTS_INCLUDE_DIR}/QtCharts"
    INTERFACE_LINK_LIBRARIES Qt6::Widgets)
endif()
