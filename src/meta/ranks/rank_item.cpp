/*
 * Fills a leaderboard row from its record; ranks are stored from 0, so an `r` of 4 is passed on as
 * 5.
 */
#include "meta/ranks/rank_item.h"

#include "foundation/number_ex.h"
#include "foundation/resources_store.h"
#include "game/records/rank_data.h"
#include "platform/format.h"

void RankItem::Init(const RankData& data, const std::string& suffix) {
  img_icon->SetSprite(ResourcesStore::LoadSprite("Hero-assets/h" + data.h));
  txt_name->SetText(RichText::Escape(data.n));
  txt_rank->SetText(NumberEx::ToOrdinal(data.r + 1, "King"));
  txt_point->SetText(Format("{0:n0}{1}", data.p, suffix));
  txt_msg->SetText(RichText::Escape(data.m));
}
