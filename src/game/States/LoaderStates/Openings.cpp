#include "game/States/LoaderStates/Openings.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/PopUps/Celebration.h"
#include "game/GameElements/PopUps/Settlement.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/GGamesManager.h"
#include "game/General/GameData.h"
#include "game/General/Services/Services.h"
#include "game/General/SoundRegistry.h"
#include "game/Levels/Levels.h"
#include "game/Main.h"
#include "game/States/GameState.h"
#include "game/States/GameStates/ElectronicGameState.h"
#include "game/States/GameStates/SurvivalGameState.h"
#include "game/States/LoaderStates/AssetSets.h"
#include "game/States/NavigationState.h"

namespace game {
namespace {

// A frame of at least this many pixels in its pack is large: decoding it takes about a millisecond, or more.
constexpr int LARGE_PIXELS = 100 * 100;

// The first frame of each picture or clip of the loaded atlases whose name starts with one of `prefixes`, in
// that order: what is asked first is ready first, and what lies beyond the frame cache's room is left.
void prepareFirstFrames(std::initializer_list<std::string_view> prefixes) {
  std::vector<Texture> pictures;
  for (const std::string_view prefix : prefixes) {
    for (Texture& texture : GameData::getInstance().assets.findTextures(prefix)) {
      if (texture.frameIndex() == 0) pictures.push_back(std::move(texture));
    }
  }
  Main::getInstance().prepare(pictures);
}

// Frames that are first drawn at a later frame of their clip than the first.
void prepareAsFirstShown(const std::vector<FirstShown>& frames) {
  const AssetManager& assets = GameData::getInstance().assets;
  std::vector<Texture> pictures;
  for (const FirstShown& shown : frames) {
    if (!assets.hasTexture(shown.clip)) continue;
    const Texture clip = assets.getTexture(shown.clip);
    const int frame = shown.frame < 0 ? clip.frameCount() + shown.frame : shown.frame;
    if (frame >= 0 && frame < clip.frameCount()) pictures.push_back(clip.withFrame(frame));
  }
  Main::getInstance().prepare(pictures);
}

// Whether an achievement belongs to a world other than `world`, by its name, and so is never earned there.
bool isOfAnotherWorld(std::string_view id, World world) {
  constexpr auto WORLDS = allOf<World>();
  return std::any_of(WORLDS.begin(), WORLDS.end(), [&](World other) {
    const std::string_view name = toText(other);
    const std::size_t found = id.find(name);
    return other != world && found != std::string_view::npos && (found == 0 || id[found - 1] == '_') &&
           (found + name.size() == id.size() || id[found + name.size()] == '_');
  });
}

// The notice of a new achievement: the game services' own where the player is signed in to them, as the
// level's toast then stays hidden, and otherwise the toast; and the icons of those not yet earned that a
// level of `world` can give, the only ones that it can show.
void prepareAchievementNotice(World world) {
  const GameData& data = GameData::getInstance();
  std::vector<Texture> pictures{GGamesManager::getInstance().checkSignedIn()
                                    ? Services::getInstance().overlay.noticePanel()
                                    : data.assets.getTexture("bg_achievement")};
  for (const std::string_view id : Achievements::achievementIds()) {
    const std::string icon = fmt::format("ach_{}", id);
    if (!data.isAchievementUnlocked(id) && !isOfAnotherWorld(id, world) && data.assets.hasTexture(icon)) {
      pictures.push_back(data.assets.getTexture(icon));
    }
  }
  Main::getInstance().prepare(pictures);
}

// Winning a level that unlocks something celebrates it before the end pop-up opens.
void prepareCelebration(const Winnings& winnings) {
  if (!winnings.powerUp && !winnings.hardcore) return;
  const Prize prize = winnings.powerUp ? Prize::ofPowerUp(*winnings.powerUp) : Prize::named("hardcore");
  const AssetManager& assets = GameData::getInstance().assets;
  std::vector<Texture> pictures;
  for (const std::string& name : Celebration::picturesOf(prize)) {
    if (assets.hasTexture(name)) pictures.push_back(assets.getTexture(name));
  }
  Main::getInstance().prepare(pictures);
}

}  // namespace

void prepareWorldPictures(World world) {
  const AssetManager& assets = GameData::getInstance().assets;
  std::vector<Texture> large;
  std::vector<Texture> small;
  for (const std::filesystem::path& file : gameSet(world)) {
    if (file.parent_path().filename() != WORLD_SHEETS || !assets.hasTextureAtlas(file.stem().string())) {
      continue;
    }
    for (Texture& texture : assets.getTextureAtlas(file.stem().string()).findTextures("")) {
      if (texture.frameIndex() != 0) continue;
      const AtlasFrame& frame = texture.frame();
      (frame.width * frame.height >= LARGE_PIXELS ? large : small).push_back(std::move(texture));
    }
  }
  large.insert(large.end(), std::make_move_iterator(small.begin()), std::make_move_iterator(small.end()));
  Main::getInstance().prepare(large);
}

void preparePlayPictures(World world) {
  // The platforms and ladders come on as the level is built, after its start, with each of their states.
  prepareFirstFrames({"platform_", "ladder_"});
  // With the cells, the volcanoes and the ice that some of them leave.
  prepareFirstFrames({"cel_", "clono_", "captain_", "soldier_", "projectile_", "volcan_", "hielo_"});
  // The shots start hidden inside the gun.
  prepareAsFirstShown(Projectile::firstShownFrames());
  // The effects, among them the trap that a trapper cell throws and the glitch over the arena while the
  // freeze power-up holds.
  prepareFirstFrames({"fx_", "damage_fx", "cria_birth", "shield_", "fruit_", "coin_anim", "text_",
                      "compliment", "combo_blur", "number_blur", "item_", "trap_item_", "pu_", "noise_",
                      "bar_enemy"});
  prepareAchievementNotice(world);
  // Last, as the rarer, where the room runs out before, as in Survival among its backgrounds: the flash of a
  // gun that fires while held, what the levels of `world` make at a later frame than the first, as the
  // bosses, the shield as it takes a hit and the hero held in a trap.
  prepareAsFirstShown(Tobrino::firstShownFrames());
  prepareAsFirstShown(firstShownIn(world));
  prepareFirstFrames({"shield2_", "trap_idle"});
}

void prepareMenuOpening(bool onCover) {
  prepareFirstFrames({"cover_", "bg_alert", "btn_accept", "btn_play", "btn_settings", "btn_locked",
                      "gun_glow", "particle_"});
  // The backdrop is copied once the cover stands, and darkened under a pop-up's veil, as the welcome card's:
  // a target of its size, larger than the window, would cost the frame that got it some milliseconds a
  // megabyte. The screens that open on another backdrop would only hold them.
  if (const auto cover = onCover ? NavigationState::mostCoverPixels() : std::nullopt) {
    Main::getInstance().prepareCopyTargets(cover->first, cover->second);
  }
  forgetLevelSounds(Main::getInstance().sound);
}

void prepareLevelOpening(World world, int level, bool backgrounds) {
  // The bar over a fallen hero, made with it, fills as it is revived.
  prepareFirstFrames({"weapon_", "health_icon", "heart_", "coin_hud", "btn_pause", "hud_", "move_", "shoot_",
                      "dash_", "tobrino_", "bar_weapon"});
  if (backgrounds) prepareFirstFrames({"bg1", "bg2", "bg3", "bgEnd", "bg_front"});
  // A world's last level opens on a banner of its own, and is cleared with another.
  const bool finale = isArcade(world) && level == Constants::CANT_LEVELS_PER_WORLD;
  if (finale) prepareFirstFrames({"level_x"});
  prepareFirstFrames({"ready_go_", "glitch_", "charge_icon", "bg_chat_bubble", "bg_popup_end", "star_",
                      "btn_level_select", "btn_play", "btn_replay", "enough_coins_icon"});
  if (finale) prepareFirstFrames({"clear_"});
  prepareCelebration(winningsOf(world, level));
  Main::getInstance().preparePage();
  Main::getInstance().prepareTargets(true);
  prepareLevelSounds(Main::getInstance().sound, world);
}

void prepareHudGlyphs(World world, int level, int players) {
  Main& app = Main::getInstance();
  const AssetManager& assets = GameData::getInstance().assets;
  // The arena's background, as every level opens on one of its size.
  if (!assets.hasTexture("bg1")) return;
  const Texture background = assets.getTexture("bg1");
  const double zoom = GameState::cameraOn({background.width(), background.height()}).zoom;
  // The tutorial's arena is the only one whose HUD does not name the level.
  const bool showData = world == World::Electronic ? ElectronicGameState::ARENA.showData : Arena{}.showData;
  app.prepareGlyphs(HUD::glyphsAhead(world, level, players, showData, app.contentScale() * zoom));
}

void prepareSurvivalBackgrounds() {
  const AssetManager& assets = GameData::getInstance().assets;
  std::vector<Texture> pictures;
  for (const std::string& name : SurvivalGameState::backgrounds()) {
    if (assets.hasTexture(name)) pictures.push_back(assets.getTexture(name));
  }
  Main::getInstance().prepare(pictures);
}

}  // namespace game
