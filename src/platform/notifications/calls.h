#pragma once

#include <dbus/dbus.h>

#include <string>

#include "platform/render/texture.h"

/// The two calls that the game makes of the desktop's notification service. Null when memory runs out.
namespace Notifications::Calls {

/// Answered with the service's own id of the notification. The icon goes as a picture, so no file is needed.
DBusMessage* Notify(const std::string& app_name, const std::string& title, const std::string& text,
                    const Textures::Bitmap& icon);
DBusMessage* Close(dbus_uint32_t id);

}  // namespace Notifications::Calls
