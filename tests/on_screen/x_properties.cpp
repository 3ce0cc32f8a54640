/*
 * Reads window properties, atom names and window placement over one xcb connection that the
 * constructor opens and the destructor closes. Values and Text send the same property request and
 * differ only in the item format they accept. AtomNames builds on Values and AtomName, and each
 * lookup turns a missing reply into an empty or absent result.
 */
#include "x_properties.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace pikarin {
namespace {

// xcb replies are allocated with malloc and left for the caller to free; Owned frees them when it
// goes out of scope.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

}  // namespace

XProperties::XProperties(const std::string& display)
    : connection_(xcb_connect(display.c_str(), nullptr)) {
  // root_ is set only on a working connection.
  if (connected()) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XProperties::~XProperties() {
  xcb_disconnect(connection_);
}

bool XProperties::connected() const {
  return xcb_connection_has_error(connection_) == 0;
}

std::uint32_t XProperties::Atom(const std::string& name) const {
  // only_if_exists is 0, so the request creates the atom on the server when it does not exist yet.
  // No reply gives XCB_ATOM_NONE.
  const auto reply = Own(xcb_intern_atom_reply(
      connection_,
      xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
      nullptr));
  return reply ? reply->atom : static_cast<std::uint32_t>(XCB_ATOM_NONE);
}

std::string XProperties::AtomName(std::uint32_t atom) const {
  const auto reply =
      Own(xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
  // No reply gives an empty name.
  if (!reply) return {};
  return std::string(xcb_get_atom_name_name(reply.get()),
                     static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

std::optional<std::vector<std::uint32_t>> XProperties::Values(std::uint32_t window,
                                                              const std::string& property) const {
  const auto reply = Own(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window, Atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
      nullptr));
  // At most 1024 32-bit units are read from the start. A missing property comes back with type
  // NONE and gives nullopt, as does one stored in 8- or 16-bit items.
  if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 32) return std::nullopt;
  const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<std::uint32_t>(items, items + reply->value_len);
}

std::optional<std::string> XProperties::Text(std::uint32_t window,
                                             const std::string& property) const {
  const auto reply = Own(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window, Atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
      nullptr));
  // Only 8-bit properties count as text, and their bytes are returned as stored, with no decoding.
  if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 8) return std::nullopt;
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::vector<std::string> XProperties::AtomNames(std::uint32_t window,
                                                const std::string& property) const {
  std::vector<std::string> names;
  // A missing property gives an empty list. An atom whose name cannot be read stays in the list as
  // an empty string, so the names line up with the values.
  for (const std::uint32_t atom : Values(window, property).value_or(std::vector<std::uint32_t>{})) {
    names.push_back(AtomName(atom));
  }
  return names;
}

std::optional<XProperties::Area> XProperties::ShownArea(std::uint32_t window) const {
  const auto attributes = Own(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr));
  // Only a viewable window has an area, meaning it is mapped and every one of its ancestors is
  // mapped too.
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
  const auto geometry =
      Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  const auto origin = Own(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
  if (!geometry || !origin) return std::nullopt;
  // The position is the window's origin translated to root coordinates; the size comes from the
  // geometry, which leaves out the border.
  return Area{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

}  // namespace pikarin
