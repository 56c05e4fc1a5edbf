/*
 * Registers the sounds of the game under their ids, and tells the sound manager which of them a
 * level needs ready. addSounds comes first, since the other functions work on ids that it has
 * added. Effects get their clips there and then, from the assets or from the files compiled in.
 * Music is looser: many ids share a world's track, and takeMusic hands out the clips again
 * whenever the loaded assets have changed. Around a level, prepareLevelSounds names the effects to
 * have ready and forgetLevelSounds names none.
 */
#include "game/General/SoundRegistry.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "embedded/Embedded.h"
#include "engine/assets/AssetManager.h"
#include "game/Main.h"

namespace game {
namespace {

// clang-format off
// Each is the file of its own name, played once in the group SFX.
constexpr auto PLAIN_EFFECTS = words(
    "weapon_normal", "weapon_mini", "weapon_parabolic", "weapon_laser_shoot", "weapon_fire_1",
    "weapon_fire_2", "weapon_fire_3", "weapon_fire_4", "weapon_end", "tobrino_dash", "tobrino_hit_0_1",
    "tobrino_hit_0_2", "tobrino_hit_1_1", "tobrino_hit_1_2", "tobrino_revive", "tobrino_teleport_in",
    "tobrino_teleport_out", "tobrino_shield_in", "tobrino_shield_out", "tobrino_charge_up", "fx_freeze",
    "pickup_weapon", "pickup_item", "pickup_life", "pickup_bomb", "enter_level", "screen_glitch",
    "screen_glitch_anticipation", "pop_up", "end_stars_1", "end_stars_2", "end_stars_3", "ready_go",
    "level_x", "world_cleared", "achievement_unlocked", "chat_pop_1", "chat_pop_2", "chat_pop_3",
    "chat_pop_trevor_1", "chat_pop_trevor_2", "screen_transition_in", "world_select", "world_unlock",
    "world_deny", "arkanoid_cel_bounce", "pacman_pilled_cells", "pacman_pill_picked", "wonderboy_axe",
    "wonderboy_volcano", "donkeykong_fire", "tetris_trevor_scale_kremlin", "tetris_boss_bounce",
    "tetris_boss_appears", "tetris_boss_trembling", "tetris_boss_smash", "tetris_boss_back",
    "arkanoid_head_teleport_in", "arkanoid_head_teleport_out", "arkanoid_head_spits_a_lot",
    "arkanoid_head_spits_big", "arkanoid_head_kiss", "wonderboy_western", "pacman_ghost_eyes_disappears",
    "pacman_ghost_spawns", "pacman_ghost_eats", "pacman_ghost_bites0", "pacman_ghost_bites1",
    "pacman_ghost_bites2", "pacman_ghost_catched", "pacman_ghost_transforms", "pacman_ghost_goes_center",
    "pacman_ghost_disappears", "super_pill_spawns", "snowbros_cell_resnow0", "snowbros_cell_resnow1",
    "snowbros_cell_resnow2", "snowbros_sister_shoot0", "snowbros_sister_shoot1", "snowbros_sister_shoot2",
    "snowbros_sister_start_1", "snowbros_sister_start_2", "snowbros_sister_jump_1",
    "snowbros_sister_jump_2", "snowbros_sister_win_1", "snowbros_sister_win_2", "pong_tobrino_transform",
    "pong_clono_hit_transform", "pong_scores_lose", "pong_scores_win", "pong_wall_hit",
    "kunfumaster_bigdragon_fire", "kunfumaster_bigdragon_roar", "kunfumaster_bigdragon_move_short",
    "kunfumaster_bigdragon_move_large", "kunfumaster_bigdragon_hold", "kunfumaster_bigdragon_blink",
    "donkeykong_earthquake", "donkeykong_tnt_broke", "donkeykong_trevor_fall",
    "donkeykong_trevor_hithands1y2", "donkeykong_trevor_hithands3", "donkeykong_trevor_hitfeet1",
    "donkeykong_trevor_hitfeet2", "donkeykong_trevor_hitchest", "donkeykong_woodbarrel_broke",
    "boss_lifebar", "bosses_explosion_1", "bosses_explosion_2", "bosses_explosion_3", "boss1_hit",
    "boss1_in", "boss1_laser", "boss1_out", "boss1_die", "boss1_compuerta_hit", "boss1_compuerta_out",
    "boss1_compuerta_spit", "boss1_compuerta_die", "boss2_hit", "boss2_laser", "boss2_die", "boss3_hit",
    "boss3_bounce", "boss3_trembling", "boss3_explode", "boss3_dede_pop", "boss3_die");

// The same, but the last to be cut short when the voices run out.
constexpr auto PERMANENT_EFFECTS = words(
    "cel_bounce_1", "cel_bounce_2", "cel_bounce_3", "cel_hit", "cel_death_fire", "cel_armor_in",
    "cel_armor_out", "cel_metal_hit", "cel_trap_expulse", "cel_escupidora_expulse", "cel_cruz_expulse",
    "cel_canion_expulse", "cel_trap_floor", "cel_trap_activated", "cel_cria_birth", "cel_helmet_destroyed",
    "cel_bomba_explode", "cel_lluvia_dede_in",
    "cel_lluvia_dede_out", "cel_madre_trembling", "powerup_unlocked_pop", "mini_glitch_1", "mini_glitch_2",
    "mini_glitch_3", "mini_glitch_4", "tetris_piece_drop_1", "tetris_piece_drop_2", "tetris_piece_drop_3",
    "tetris_greenpiece_drop_1", "tetris_greenpiece_drop_2", "tetris_greenpiece_drop_3",
    "tetris_piece_destroy", "tetris_door_open", "tetris_door_close", "tetris_powerup",
    "tetris_greenbar_drop_0", "tetris_greenbar_drop_1", "tetris_greenbar_drop_2", "arkanoid_vaus_smaller",
    "arkanoid_vaus_bigger", "pacman_pill_spawn", "wonderboy_rain_arrow", "wonderboy_rain",
    "wonderboy_lightning", "kunfumaster_jar", "kunfumaster_dragon", "kunfumaster_smoke", "kunfumaster_tilt",
    "snowbros_cel_death", "snowbros_sister_win_jump", "pong_palette_hit", "donkeykong_clonobarrel_fall_0",
    "donkeykong_clonobarrel_fall_1", "boss1_compuerta_in", "boss3_cria_birth");
// clang-format on

// The signs of a level's opening, and what its end plays: the shield that a win takes off, and the pop-up
// springing in and its stars landing.
constexpr auto LEVEL_MOMENTS =
    words("enter_level", "ready_go", "level_x", "tobrino_win", "tobrino_shield_out", "pop_up", "end_stars_1",
          "end_stars_2", "end_stars_3", "achievement_unlocked");

// What the play of any level may sound: the hero and his shots, what falls, the cells of every kind, the
// glitches and the chat.
constexpr auto LEVEL_PLAY_EFFECTS = words(
    "weapon_normal", "cel_bounce_1", "cel_bounce_2", "cel_bounce_3", "cel_hit", "cel_mayor_divide",
    "cel_media_divide", "cel_menor_death", "tobrino_teleport_in", "tobrino_teleport_out", "tobrino_dash",
    "tobrino_hit_0_1", "tobrino_hit_0_2", "chat_pop_1", "chat_pop_2", "chat_pop_3", "screen_glitch",
    "mini_glitch_1", "mini_glitch_2", "mini_glitch_3", "mini_glitch_4", "pickup_weapon", "pickup_item",
    "pickup_life", "pickup_bomb", "weapon_mini", "weapon_parabolic", "weapon_laser_shoot", "weapon_fire_1",
    "weapon_fire_2", "weapon_fire_3", "weapon_fire_4", "weapon_end", "fx_freeze", "fx_invulnerability",
    "tobrino_shield_in", "cel_death_fire", "cel_armor_in", "cel_armor_out", "cel_metal_hit",
    "cel_helmet_destroyed", "cel_bomba_explode", "cel_trap_expulse", "cel_trap_floor", "cel_trap_activated",
    "cel_canion_expulse", "cel_cruz_expulse", "cel_escupidora_expulse", "cel_cria_birth",
    "cel_madre_trembling", "cel_lluvia_dede_in", "cel_lluvia_dede_out");

// An effect whose id, options or file do not fit the two plain lists. A row without a third value
// takes the file of its own id, which works because file is declared after id and is initialized
// from it.
struct Effect {
  std::string_view id;
  SoundOptions options;
  std::string_view file = id;
};

// Several ids may share a file and still differ in their options: button_accept, button_click1,
// button_click2 and menu_select all play menu_select, but in three different groups.
constexpr Effect OTHER_EFFECTS[]{
    {"cel_mayor_divide", {.permanent = true}, "cel_mayor_hit"},
    {"cel_media_divide", {.permanent = true}, "cel_media_hit"},
    {"cel_menor_death", {.permanent = true}, "cel_menor_hit"},
    {"tobrino_lose", {.group = GROUP_BGM_FX}},
    {"tobrino_win", {.group = GROUP_BGM_FX}},
    {"tobrino_shout_death_0", {.group = GROUP_SPECIAL_FX}},
    {"tobrino_shout_death_1", {.group = GROUP_SPECIAL_FX}},
    {"tobrino_death", {.group = GROUP_SPECIAL_FX}},
    {"tobrino_charge_idle", {.loops = true}},
    {"fx_invulnerability", {.loops = true}},
    {"powerup_unlocked", {.permanent = true, .loops = true}},
    {"button_accept", {}, "menu_select"},
    {"button_click1", {}, "menu_select"},
    {"button_click2", {.group = GROUP_UI}, "menu_select"},
    {"character", {.loops = true}},
    {"menu_select", {.group = GROUP_SPECIAL_FX}},
    {"tetris_piece_move", {.permanent = true, .volume = 0.15}},
    {"platform_Arkanoid_hit1", {.permanent = true}, "arkanoid_platform_hit1"},
    {"platform_Arkanoid_hit2", {.permanent = true}, "arkanoid_platform_hit2"},
    {"platform_Arkanoid_hit3", {.permanent = true}, "arkanoid_platform_hit3"},
    {"snowbros_cel_bounce", {.permanent = true, .volume = 0.3}},
    {"platform_DonkeyKong_hit1", {.permanent = true}, "donkeykong_platform_hit1"},
    {"platform_DonkeyKong_hit2", {.permanent = true}, "donkeykong_platform_hit2"},
    {"platform_DonkeyKong_hit3", {.permanent = true}, "donkeykong_platform_hit3"},
    {"tetris_boss_impact", {}, "cel_metal_hit"},
    {"tetris_fireworks", {.loops = true}},
    {"tetris_win_music", {.loops = true}},
    {"arkanoid_head_hearts", {.loops = true}},
    {"pacman_ghost_blue_loop", {.loops = true}},
    {"super_pill_loop", {.loops = true}},
    {"donkeykong_trevor_hitchest_win", {.volume = 0.6}, "donkeykong_trevor_hitchest"},
};

constexpr int BOSS_STAGES = 3;

// A few long loops are compiled in. An empty clip is reported when it is played.
SoundClip findClip(std::string_view file, const AssetManager& assets) {
  // The loaded assets come first. Only a name that they lack is looked for among the embedded
  // files, where it carries its extension: "character" becomes "character.ogg".
  if (assets.hasSound(file)) return assets.getSound(file);
  return embedded::find(fmt::format("{}.ogg", file));
}

// A world has one track under several ids, each with a playing state of its own.
template <class Visit>
void forEachMusicId(Visit visit) {
  // The visitor gets an id and the name of its track. Many of the ids are temporary strings that
  // live only for the call, so a visitor that wants one for longer has to copy it.
  visit("music_menu", MENU_TRACK);
  visit("music_game_Survival_0", trackOf(World::Survival));
  visit("music_game_Electronic_1", trackOf(World::Electronic));
  // Songs count from 1, and the number changes only the id: music_game_Tetris_2 still gets the
  // track music_game_Tetris_1.
  for (int song = 1; song <= Constants::CANT_SONGS_PER_WORLD; ++song) {
    for (const World world : ARCADE_WORLDS)
      visit(fmt::format("music_game_{}_{}", world, song), trackOf(world));
    // The ids of the boss carry the stage before the song. With three stages, each song adds three
    // ids, and all of them share the track music_game_Boss_1_1.
    for (int stage = 1; stage <= BOSS_STAGES; ++stage) {
      visit(fmt::format("music_game_Boss_{}_{}", stage, song), trackOf(World::Boss));
    }
  }
}

SoundClip trackIn(std::string_view track, const AssetManager& assets) {
  // Unlike an effect, a track is not looked for among the embedded files. One that is not loaded
  // yields an empty clip, so its ids can be registered before the music arrives and be filled by
  // takeMusic later.
  return assets.hasSound(track) ? SoundClip(assets.getSound(track)) : SoundClip();
}

void addMusic(SoundManager& sounds, const AssetManager& assets) {
  forEachMusicId([&](std::string_view id, std::string_view track) {
    // Every id of music gets the same options, so the lowered volume and the looping hold for the
    // menu as for the worlds. Being permanent, music is also among the last to be cut short when
    // the voices run out.
    sounds.addSound(
        id, trackIn(track, assets),
        {.group = GROUP_BGM, .permanent = true, .loops = true, .volume = Main::musicVolumeLowering});
  });
}

}  // namespace

std::string_view trackOf(World world) {
  // The names follow no single pattern, so they cannot be built from the world: Electronic plays a
  // track named Tutorial, Survival has no number and Boss has two.
  switch (world) {
    case World::Electronic: return "music_game_Tutorial";
    case World::Survival: return "music_game_Survival";
    case World::Boss: return "music_game_Boss_1_1";
    case World::Tetris: return "music_game_Tetris_1";
    case World::Arkanoid: return "music_game_Arkanoid_1";
    case World::WonderBoy: return "music_game_WonderBoy_1";
    case World::Pacman: return "music_game_Pacman_1";
    case World::SnowBros: return "music_game_SnowBros_1";
    case World::KunfuMaster: return "music_game_KunfuMaster_1";
    case World::Pong: return "music_game_Pong_1";
    case World::DonkeyKong: return "music_game_DonkeyKong_1";
  }
  // Reached only by a value that no case names. The empty name stands for no track.
  return {};
}

void takeMusic(SoundManager& sounds, const AssetManager& assets) {
  // Ids whose track has left the assets get an empty clip, which lets go of the old data. Ids that
  // share a track are judged one by one: while music_game_Pong_1 plays it keeps its clip, and
  // music_game_Pong_2 is still renewed.
  forEachMusicId([&](std::string_view id, std::string_view track) {
    // A track that plays on, such as the menus' through their loading screens, keeps the data it plays.
    if (!sounds.soundIsPlaying(id)) sounds.setClip(id, trackIn(track, assets));
  });
}

void prepareLevelSounds(SoundManager& sounds, World world) {
  // The list holds views, not copies. Those of the two constant lists last for the whole run, and
  // the ones added below come from the manager itself.
  std::vector<std::string_view> ids(LEVEL_MOMENTS.begin(), LEVEL_MOMENTS.end());
  ids.insert(ids.end(), LEVEL_PLAY_EFFECTS.begin(), LEVEL_PLAY_EFFECTS.end());
  std::string own = fmt::format("{}", world);
  // The effects of a world start with its name in small letters: SnowBros has to become "snowbros"
  // to find "snowbros_cel_death". The parameter is an unsigned char because tolower is undefined
  // for a negative one.
  std::transform(own.begin(), own.end(), own.begin(),
                 [](unsigned char letter) { return std::tolower(letter); });
  // The platform effects keep the capitals of the world's name, as in "platform_DonkeyKong_hit1",
  // so this prefix is built from the world and not from the lowered text.
  const std::string platforms = fmt::format("platform_{}_", world);
  for (const std::string_view id : sounds.ids()) {
    // The first prefix has no underscore after it, so that "boss" finds both "boss1_hit" and
    // "bosses_explosion_1". Music is never caught here, since its ids start with "music_".
    if (id.starts_with(own) || id.starts_with(platforms)) ids.push_back(id);
  }
  // Handed over in one call, as the whole set for this level, and not added bit by bit.
  sounds.prepareSounds(ids);
}

// An empty set: no effect is asked to be ready any longer.
void forgetLevelSounds(SoundManager& sounds) { sounds.prepareSounds({}); }

void addSounds(SoundManager& sounds, const AssetManager& assets) {
  // Each group that the sounds below use starts out audible.
  for (const std::string_view group : {GROUP_UI, GROUP_SFX, GROUP_SPECIAL_FX, GROUP_BGM, GROUP_BGM_FX}) {
    sounds.setGroupMuted(group, false);
  }
  addMusic(sounds, assets);
  // No options are passed, so these effects get the defaults of SoundOptions.
  for (const std::string_view id : PLAIN_EFFECTS) sounds.addSound(id, findClip(id, assets));
  for (const std::string_view id : PERMANENT_EFFECTS)
    sounds.addSound(id, findClip(id, assets), {.permanent = true});
  // The clip is looked up by the file but registered under the id, and the rest of the game knows
  // only the id: "cel_mayor_divide" plays the file "cel_mayor_hit".
  for (const Effect& effect : OTHER_EFFECTS)
    sounds.addSound(effect.id, findClip(effect.file, assets), effect.options);
}

}  // namespace game
