/*
 * Builds a confirmation box from a template and settles its cost or reward on OK. Show fills in
 * the parts and hides those without content. Btn_Ok then asks `still_valid`, applies the amount,
 * and only after both succeed removes the box and runs the callback.
 */
#include "ui/dialogs/message_box.h"

#include "foundation/resources_store.h"
#include "foundation/string_ex.h"
#include "game/player/user.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/scene.h"
#include "ui/toasts/toast_group.h"
#include "ui/widgets/ui_util.h"

MessageBox& MessageBox::Show(const std::string& message, std::optional<Resource> resourceAmount, const Sprite* image,
                             Node* go, Action callback) {
  MessageBox& box = *ResourcesStore::LoadTemplate("PrefabLibrary/MessageBox")->Instantiate().Get<MessageBox>();
  box.cb = std::move(callback);
  box.txt->SetText(message);
  box.img->node()->SetActive(image != nullptr);
  box.img->SetSprite(image);
  if (go) {
    box.displayingObj = go;
    go->SetParent(box.tr_contents);
    go->SetPosition({});
    go->SetAsFirstSibling();
  }

  box.rsc = std::move(resourceAmount);
  const bool has_amount = box.rsc && box.rsc->n != 0;
  box.go_require->SetActive(has_amount);
  if (has_amount) {
    // Red marks only a real cost that can't be paid; a reward or an amount that is just shown
    // stays white.
    const bool is_short = box.rsc->n < 0 && !box.rsc->isJustShowing && !box.rsc->IsPayable();
    box.img_require->SetSprite(UIUtil::GetIcon(box.rsc->r));
    box.txt_require->SetText(Format("{0:n0}", box.rsc->n));
    box.txt_require->SetColor(is_short ? Colors::kRed : Colors::kWhite);
  }
  box.frame->RebuildLayout();
  return box;
}

bool MessageBox::ApplyAmount() {
  // With nothing to apply, OK goes ahead, even without a connection.
  if (!rsc || rsc->n == 0 || rsc->isJustShowing) return true;
  if (!Device::IsReachable()) {
    ToastGroup::Show(StringEx::L("Need_Check_Internet"));
    return false;
  }
  if (rsc->n < 0 && !rsc->IsPayable()) {
    ToastGroup::Show(StringEx::L("NotEnoughResource"));
    return false;
  }
  return rsc->r == Resource::kSoul ? User::AddResourceBig(rsc->r, BigNumber(rsc->n)) : User::AddResource(*rsc);
}

void MessageBox::Btn_Ok() {
  if (still_valid && !still_valid()) return Btn_Cancel();
  // A refused amount leaves the box open, so the player can try again or cancel.
  if (!ApplyAmount()) return;
  node()->Destroy();
  if (cb) cb();
}

void MessageBox::Btn_Cancel() { node()->Destroy(); }
