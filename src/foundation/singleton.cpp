/*
 * Loads a template by path and instantiates it, which gives a template-built singleton its node.
 */
#include "foundation/singleton.h"

#include "platform/format.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/utf8.h"

Node* InstantiateSingletonTemplate(std::string_view path) {
  const Template* source = Resources::LoadTemplate(path);
  if (!source) {
    // An empty path only changes the message; both cases return null.
    Debug::LogError(path.empty() ? "The template path is empty" : Format("No template '{0}'", path));
    return nullptr;
  }
  Node& made = source->Instantiate();
  made.name = Utf8::Replace(made.name, "(Clone)", "");
  return &made;
}
