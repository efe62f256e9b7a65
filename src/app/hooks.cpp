#include "app/hooks.h"

#include "platform/localization.h"
#include "platform/online.h"

void InstallHooks() {
  Localization::SetMachineTranslator([](const std::string& text, const std::string& language, auto done) {
    Online::Translate(text, language, [done](const Online::Result& result) { done(result.value.value_or(""), result.error); });
  });
}
