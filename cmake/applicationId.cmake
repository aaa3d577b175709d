# The application id, in reverse-DNS form, from the project's web address: the host name
# reversed, without a leading "www", and ending in "kvarbit" (added when the host does not
# already start with it). kvarbit.example.org gives org.example.kvarbit; a page on a shared
# host, school.example.net/kvarbit, gives net.example.school.kvarbit. The id names the desktop
# entry, the AppStream component and the icon, so that the three and the running program match.
# Characters a D-Bus name cannot hold become underscores, as the desktop entry convention asks.
function(kvarbit_application_id address outVar)
  string(TOLOWER "${address}" host)
  string(REGEX REPLACE "^[a-z]+://" "" host "${host}")
  string(REGEX REPLACE "[/:].*$" "" host "${host}")
  string(REGEX REPLACE "^www\\." "" host "${host}")
  string(REGEX REPLACE "[^a-z0-9.]" "_" host "${host}")
  if(NOT host MATCHES "^[^.]+(\\.[^.]+)+$")
    # A bare name or an empty address cannot make a unique id.
    message(FATAL_ERROR "KVARBIT_WEB_ADDRESS \"${address}\" is no host name to make an application id of")
  endif()
  string(REPLACE "." ";" labels "${host}")
  list(REVERSE labels)
  list(GET labels -1 last)
  if(NOT last STREQUAL "kvarbit")
    list(APPEND labels kvarbit)
  endif()
  list(TRANSFORM labels REPLACE "^([0-9])" "_\\1")
  list(JOIN labels "." id)
  set(${outVar} "${id}" PARENT_SCOPE)
endfunction()
