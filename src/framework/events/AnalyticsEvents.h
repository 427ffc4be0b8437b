// The vocabulary of the usage reports. A member's name is the text that is sent.
#pragma once

#include <array>
#include <string_view>

namespace market {

// Defines the reported events as enumerations, each with a NameOf that turns a member into its
// text. The member's value is the index into an array of names, so both lists must keep the same
// order and change together.
enum class event_basic { loading, app_show, app_hide };
enum class event_chapter { chapter_start, chapter_end, war_end };
enum class event_ad { ad_scene_show, ad_scene_click, ad_watch, ad_fail };
enum class event_tutor {
  tutor_new,
  tutor_pay,
  tutor_restock,
  tutor_change,
  tutor_name,
  tutor_settle,
  tutor_restock2,
  tutor_open,
};

constexpr std::string_view NameOf(event_basic event) {
  return std::array{"loading", "app_show", "app_hide"}.at(static_cast<int>(event));
}
constexpr std::string_view NameOf(event_chapter event) {
  return std::array{"chapter_start", "chapter_end", "war_end"}.at(static_cast<int>(event));
}
// For example ad_watch has the value 2 and gives the third name, "ad_watch". A value outside the
// array makes at() throw std::out_of_range.
constexpr std::string_view NameOf(event_ad event) {
  return std::array{"ad_scene_show", "ad_scene_click", "ad_watch", "ad_fail"}.at(static_cast<int>(event));
}
constexpr std::string_view NameOf(event_tutor event) {
  constexpr std::array kNames{"tutor_new",  "tutor_pay",    "tutor_restock",  "tutor_change",
                              "tutor_name", "tutor_settle", "tutor_restock2", "tutor_open"};
  return kNames.at(static_cast<int>(event));
}

}  // namespace market
