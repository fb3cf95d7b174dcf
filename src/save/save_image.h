#pragma once
// The saved-game image: the world records as 101 blocks of little-endian
// numbers, 55,043 bytes without header, version or checksum. Written and read
// field by field, so the layout never depends on how the compiler packs a struct.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "world/world.h"

namespace vx {

constexpr std::size_t kSaveImageSize = 55043;
using SaveImage = std::array<uint8_t, kSaveImageSize>;

// Where each block starts in the image.
namespace save_layout {
constexpr std::size_t planetable = 0;  // 22 records of 24 bytes
constexpr std::size_t site = 528;      // 128 records of 25 bytes
constexpr std::size_t plane = 3728;    // 400 records of 38 bytes
constexpr std::size_t month = 18928;
constexpr std::size_t year = 18930;
constexpr std::size_t inc_first = 18932;
constexpr std::size_t inc_firstm = 18948;
constexpr std::size_t inc_econ = 18964;
constexpr std::size_t inc_econm = 18980;
constexpr std::size_t inc_cargo = 18996;
constexpr std::size_t inc_cargom = 19012;
constexpr std::size_t inc_planesales = 19028;
constexpr std::size_t inc_loan = 19044;
constexpr std::size_t inc_investors = 19060;
constexpr std::size_t exp_fuel = 19076;
constexpr std::size_t exp_sites = 19092;
constexpr std::size_t exp_maintenance = 19108;
constexpr std::size_t exp_planebuys = 19124;
constexpr std::size_t exp_loan = 19140;
constexpr std::size_t exp_investors = 19156;
constexpr std::size_t linc_first = 19172;
constexpr std::size_t linc_econ = 19188;
constexpr std::size_t linc_cargo = 19204;
constexpr std::size_t linc_planesales = 19220;
constexpr std::size_t linc_loan = 19236;
constexpr std::size_t linc_investors = 19252;
constexpr std::size_t lexp_fuel = 19268;
constexpr std::size_t lexp_sites = 19284;
constexpr std::size_t lexp_maintenance = 19300;
constexpr std::size_t lexp_planebuys = 19316;
constexpr std::size_t lexp_loan = 19332;
constexpr std::size_t lexp_investors = 19348;
constexpr std::size_t graph_month = 19364;
constexpr std::size_t graph_year = 19556;
constexpr std::size_t graph_yearw = 20196;
constexpr std::size_t player_type = 20836;
constexpr std::size_t player_diff = 20844;
constexpr std::size_t debt = 20852;
constexpr std::size_t player_lprofit = 20868;
constexpr std::size_t capital_repayment = 20884;
constexpr std::size_t term = 20900;
constexpr std::size_t profits_made = 20908;
constexpr std::size_t bank = 20924;
constexpr std::size_t shares = 20940;
constexpr std::size_t dividend = 20956;
constexpr std::size_t troubles = 20972;
constexpr std::size_t maintain_high = 20988;  // 16-byte slot, the value in its first 4 bytes
constexpr std::size_t maintain_med = 21004;
constexpr std::size_t maintain_low = 21020;
constexpr std::size_t maintain0 = 21036;
constexpr std::size_t month0 = 21044;
constexpr std::size_t fuel_price = 21052;
constexpr std::size_t redo_screen = 21054;
constexpr std::size_t game_tick = 21056;
constexpr std::size_t speed_tick = 21060;  // 4-byte slot, the value in its first 2 bytes
constexpr std::size_t cheat_mode = 21064;
constexpr std::size_t player = 21066;
constexpr std::size_t site_in_view = 21068;
constexpr std::size_t plane_in_view = 21070;
constexpr std::size_t planeinview = 21072;
constexpr std::size_t contract_sma = 21080;
constexpr std::size_t contract_med = 21084;
constexpr std::size_t contract_lar = 21088;
constexpr std::size_t start_plane = 21092;
constexpr std::size_t start_route = 21094;
constexpr std::size_t xstart = 21096;
constexpr std::size_t ystart = 21098;
constexpr std::size_t old_dest_code = 21100;
constexpr std::size_t w_fullness = 21101;
constexpr std::size_t w_cost = 21105;
constexpr std::size_t w_income = 21109;
constexpr std::size_t w_cargo_income = 21113;
constexpr std::size_t w_cargo_size = 21117;
constexpr std::size_t w_step = 21121;
constexpr std::size_t site_rights = 21123;
constexpr std::size_t site_found = 21125;
constexpr std::size_t route = 21127;  // 400 records of 84 bytes
constexpr std::size_t comfort = 54727;
constexpr std::size_t reliabilty = 54731;
constexpr std::size_t rel_failure = 54747;
constexpr std::size_t miami_x = 54763;
constexpr std::size_t miami_y = 54765;
constexpr std::size_t shares_owned = 54767;
constexpr std::size_t share_val = 54831;
constexpr std::size_t wages_paid = 54847;
constexpr std::size_t wages_level = 54863;
constexpr std::size_t wages_limit = 54879;
constexpr std::size_t ad_spend = 54895;
constexpr std::size_t ad_level = 54911;
constexpr std::size_t slogan0 = 54927;  // four slots of 21 bytes
constexpr std::size_t ad_annual = 55011;
constexpr std::size_t public_shares = 55027;
}  // namespace save_layout

// The image of a world. Pure: reads nothing but the world; reserved bytes are 0.
void write_save_image(const World& w, SaveImage& image);

struct LoadCheck {
    enum class Status { ok, too_short, bad_value };
    Status status = Status::ok;
    std::string problem;  // what was wrong, for tools; empty when ok

    bool ok() const { return status == Status::ok; }
};

// A load of an image: the first 55,043 bytes of `bytes` are read into a copy
// of the world and checked. Only a complete image whose every index, count and
// divisor is in range replaces the world's saved records; the takeover
// notices are then cleared and everything the image does not hold stays as
// it was. A refused image leaves the world exactly as it was.
LoadCheck load_save_image(World& w, std::span<const uint8_t> bytes);

// Names the field of the image at byte `offset` for a reader ("plane[12].xpos",
// "route[3].price2[1]", "bank byte 4"), for tools that compare two images.
std::string describe_image_offset(std::size_t offset);

// The first value of a freshly read world that the rules could not use
// safely, described for the player's tools; empty when there is none.
std::string find_unsafe_value(const World& w);

}  // namespace vx
