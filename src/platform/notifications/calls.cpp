/*
 * Builds the two D-Bus method calls for the desktop's notification service but sends neither. Each
 * function returns a message that the caller owns; the desktop back end sends it and drops the
 * reference. D-Bus arguments carry no names, so the service tells them apart by order and type
 * alone, and the appends in `Notify` must keep their order.
 */
#include "platform/notifications/calls.h"

namespace Notifications::Calls {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kObject[] = "/org/freedesktop/Notifications";

void AppendString(DBusMessageIter& to, const std::string& text) {
  const char* letters = text.c_str();
  dbus_message_iter_append_basic(&to, DBUS_TYPE_STRING, &letters);
}

/// The icon as the service's own picture hint: width, height, row length, alpha, bits, channels and the bytes.
void AppendHints(DBusMessageIter& to, const Textures::Bitmap& icon) {
  DBusMessageIter hints, entry, value, picture, bytes;
  dbus_message_iter_open_container(&to, DBUS_TYPE_ARRAY, "{sv}", &hints);
  // Without an icon the array stays empty, yet it is still opened and closed, because the argument
  // itself must be present.
  if (icon.width > 0) {
    dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    AppendString(entry, "image-data");
    // A variant has to state the type of its content. The dict entry and the struct take theirs
    // from the container around them, hence their null signatures.
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "(iiibiiay)", &value);
    dbus_message_iter_open_container(&value, DBUS_TYPE_STRUCT, nullptr, &picture);
    // The row length is in bytes, four to a pixel without padding: an icon of 64 by 64 gives 64,
    // 64 and 256, and 16384 bytes in the array below.
    const dbus_int32_t numbers[] = {icon.width, icon.height, icon.width * 4};
    for (const dbus_int32_t& number : numbers) dbus_message_iter_append_basic(&picture, DBUS_TYPE_INT32, &number);
    const dbus_bool_t alpha = true;
    dbus_message_iter_append_basic(&picture, DBUS_TYPE_BOOLEAN, &alpha);
    for (const dbus_int32_t number : {8, 4}) dbus_message_iter_append_basic(&picture, DBUS_TYPE_INT32, &number);
    dbus_message_iter_open_container(&picture, DBUS_TYPE_ARRAY, "y", &bytes);
    const uint8_t* data = icon.rgba.data();
    dbus_message_iter_append_fixed_array(&bytes, DBUS_TYPE_BYTE, &data, static_cast<int>(icon.rgba.size()));
    dbus_message_iter_close_container(&picture, &bytes);
    dbus_message_iter_close_container(&value, &picture);
    dbus_message_iter_close_container(&entry, &value);
    dbus_message_iter_close_container(&hints, &entry);
  }
  dbus_message_iter_close_container(&to, &hints);
}

}  // namespace

DBusMessage* Notify(const std::string& app_name, const std::string& title, const std::string& text,
                    const Textures::Bitmap& icon) {
  DBusMessage* call = dbus_message_new_method_call(kService, kObject, kService, "Notify");
  if (!call) return nullptr;
  DBusMessageIter arguments, actions;
  dbus_message_iter_init_append(call, &arguments);
  AppendString(arguments, app_name);
  // Zero asks for a new notification rather than the replacement of an earlier one.
  const dbus_uint32_t replaces = 0;
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
  AppendString(arguments, "");
  AppendString(arguments, title);
  AppendString(arguments, text);
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions);
  dbus_message_iter_close_container(&arguments, &actions);
  AppendHints(arguments, icon);
  const dbus_int32_t service_decides = -1;
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &service_decides);
  return call;
}

// `id` is the number that the service answered `Notify` with, not the game's own.
DBusMessage* Close(dbus_uint32_t id) {
  DBusMessage* call = dbus_message_new_method_call(kService, kObject, kService, "CloseNotification");
  if (call) dbus_message_append_args(call, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
  return call;
}

}  // namespace Notifications::Calls
