-- Enemy attacks (the cobra's bullet and the red-cap boss's set), damage reactions, blow-ups,
-- knockbacks and player damage types.

-- Attack 1 is the cobra's poison bullet (behaviour 16, action 1): 4 units of flight, the shot 0.3 s
-- into a 1 s motion from the muzzle (0.3, 0.5), bursting into attack 7, its explosion (0.5 s,
-- buff 5). Attacks 2 to 6 (but 5) belong to the boss kind 160 (105 Fire Red Cap): action 1 its
-- quarter cut (radius 1, warned 30 frames), 2 its circle cut (radius 0.5, warned 1.5 s), 3 its dash
-- (1 s of warning; back 20 frames at -0.2 a frame, 30 frames at +0.4, braking by 0.3 a frame for at
-- most 40 frames; the steel titan's dust and rush sound) and 6 its special attack (action 4): the
-- straight beams to the walls, 1 wide, from 1 out, for 2 s.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (1, 1, 'g1', 2, 0, 16, 29, 0, '7', 1, 0, 0, '', 0, 0, 5000, 1, 60000, 10000, 0, 0, 1, 50000, 10000, 30000, 20000, 40000, 1, 0, 0, 0, 5000, 5, 'shot', 'EnemyAttackPoisonCobraBullet', '', 40000, 3000, 10000, '3000:5000'),
    (2, 1, 'g1', 1, 160, 0, 1, 0, '', 1, 0, 1, '20000:5000', 0, 50, 10000, 1, 20000, 12000, 0, 0, 1, 0, 10000, 0, 20000, 40000, 0, 0, 0, 0, 5000, 0, 'slash', 'EnemyAttackSteeltitanSlash', 'SteeltitanSlash', 0, 0, 0, ''),
    (3, 1, 'g1', 1, 160, 0, 2, 0, '', 2, 0, 2, '', 0, 30, 15000, 1, 25000, 15000, 0, 0, 1, 0, 10000, 5000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'circle_slash', 'EnemyAttackSteeltitanCircleSlash', 'SteeltitanCircleSlash', 0, 0, 0, ''),
    (4, 1, 'g1', 1, 160, 0, 21, 0, '', 3, 1, 3, '', 0, 20, 10000, 1, 50000, 13000, 0, 0, 1, 0, 10000, 0, 20000, 40000, 0, 0, 0, 0, 5000, 0, 'dash', '', '', 60, 0, 0, '20:2000:30:4000:40:3000'),
    (6, 1, 'g1', 1, 160, 0, 46, 0, '', 4, 0, 0, '', 0, 0, 15000, 1, 80000, 20000, 5000, 0, 1, 0, 10000, 20000, 40000, 60000, 0, 1, 0, 1, 5000, 7, 'special', 'EnemyAttackRedCrystalStraightBeam', 'BeamSoldierBeam', 10000, 5000, 10000, ''),
    (7, 1, 'g1', 2, 0, 16, 29, 1, '', 0, 0, 0, '', 0, 0, 0, 1, 0, 10000, 0, 0, 1, 0, 10000, 5000, 0, 0, 0, 1, 0, 0, 5000, 5, '', 'EnemyAttackPoisonCobraExplosion', '', 0, 0, 0, '');

-- Regular monsters II (behaviour kind, action 1), each of the kind's enemy row 111-124: 11 the
-- boomer's pool (1 s, no flight); 12 the archer's arrows (every 1.5 s, 6 units/s for 2 s); 13 the
-- lizardman's flame (every 1.5 s, 0.5 s long, 0.4 ahead and 0.1 up); 14 the hedgehog's five needles
-- 15 degrees apart within 5 units, resting 1 s; 15 the treant's root (6 units/s for 3 s, resting
-- 2 s); 16 the drake's fireballs (3 to 6 units/s over 1 s, turning 2 degrees a frame for 1 s,
-- resting 2 s); 17 the boar's charge (within 4 units, a wind-up of 0.5 s, a dash of 1 s at 3 x its
-- speed, slowing by 0.05 a frame over 1 s, then 1 s of walking); 18 the killer ant's bomb (dashing
-- at 4 within 2 units, 2 s of countdown); 19 the lesser armor's slash (within 2 units, 0.2 s,
-- resting 2 s); 20 the hell hound's bullet (3 units at 6 units/s, its pillar re-hitting at the
-- player's own pace); 21 the grim reaper's bullet (3 units/s for 3 s, every 2 s); 22 the grand
-- dragon's three volleys of three fireballs (10 degrees apart, the volleys 15, resting 2 s). The
-- loopers attack within 5 units.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (11, 1, 'g1', 2, 0, 3, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 1, 0, 10000, 10000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, ''),
    (12, 1, 'g1', 2, 0, 4, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 1, 60000, 10000, 20000, 0, 0, 0, 0, 0, 0, 5000, 0, '', '', '', 15000, 0, 0, ''),
    (13, 1, 'g1', 2, 0, 10, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 1, 0, 10000, 5000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 15000, 0, 0, '4000:1000'),
    (14, 1, 'g1', 2, 0, 12, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 50000, 10000, 0, 0, 5, 60000, 10000, 20000, 0, 0, 0, 0, 0, 0, 5000, 0, '', '', '', 10000, 15, 0, ''),
    (15, 1, 'g1', 2, 0, 13, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 50000, 10000, 0, 0, 1, 60000, 10000, 30000, 0, 0, 0, 0, 0, 0, 5000, 0, '', '', '', 20000, 0, 0, ''),
    (16, 1, 'g1', 2, 0, 22, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 50000, 10000, 0, 0, 1, 30000, 10000, 30000, 0, 0, 0, 0, 0, 0, 5000, 0, '', '', '', 20000, 20000, 10000, '60000:10000'),
    (17, 1, 'g1', 2, 0, 11, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 40000, 10000, 0, 0, 1, 30000, 10000, 10000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 5000, 10000, 10000, '500:10000'),
    (18, 1, 'g1', 2, 0, 18, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 20000, 10000, 0, 0, 1, 40000, 10000, 30000, 0, 0, 0, 0, 0, 0, 5000, 0, '', '', '', 20000, 0, 0, ''),
    (19, 1, 'g1', 2, 0, 24, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 20000, 10000, 0, 0, 1, 30000, 10000, 2000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 20000, 0, 0, ''),
    (20, 1, 'g1', 2, 0, 19, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 50000, 10000, 0, 0, 1, 60000, 10000, 30000, 0, 0, 0, 0, 0, 0, 0, 0, '', '', '', 30000, 10000, 10000, ''),
    (21, 1, 'g1', 2, 0, 20, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 50000, 10000, 0, 0, 1, 30000, 10000, 30000, 0, 0, 0, 0, 0, 0, 5000, 0, '', '', '', 20000, 10000, 0, ''),
    (22, 1, 'g1', 2, 0, 21, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 50000, 10000, 0, 0, 1, 60000, 10000, 10000, 0, 0, 0, 0, 0, 0, 5000, 0, '', '', '', 3, 3, 100000, '150000:20000');

-- Regular monsters III (behaviour kind, action 1), of the enemy rows 125-134: 31 the jackalope's
-- shockwave (0.5 s) within 3 units with 32 its five mud dumplings over 120 degrees, 0.5 out; 33
-- the minotaur's axe within 4 units (8 units/s, held 0.5 s, spinning 15 degrees a frame, back at
-- 10 frames a unit); 34 the cactus's three needles over 60 degrees within 4 units; 36 the
-- seahorse's volley of three within 4
-- units (0.2 s apart, each 0.2 s after its 0.3 s motion, 0.3 out); 37 the physalia's shock (1 s,
-- every 2 to 3 s); 39 the giant mummy's dash
-- within 3 units at 3 x its speed, 1 s after its chase began, for at most 2 s.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (31, 1, 'g1', 2, 0, 28, 0, 0, '32', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 1, 0, 10000, 5000, 20000, 30000, 0, 1, 0, 0, 5000, 0, '', '', '', 30000, 0, 0, ''),
    (32, 1, 'g1', 2, 0, 28, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 0, 0, 8000, 0, 0, 5, 40000, 10000, 10000, 0, 0, 1, 0, 0, 0, 5000, 0, '', '', '', 120, 5000, 0, ''),
    (33, 1, 'g1', 2, 0, 29, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 1, 80000, 10000, 0, 20000, 30000, 0, 1, 0, 0, 5000, 0, '', '', '', 40000, 5000, 5000, '150000:0:100000'),
    (34, 1, 'g1', 2, 0, 32, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 3, 60000, 10000, 20000, 20000, 30000, 1, 0, 0, 0, 5000, 0, '', '', '', 40000, 60, 3000, ''),
    (36, 1, 'g1', 2, 0, 37, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 3, 60000, 10000, 20000, 20000, 30000, 1, 0, 0, 0, 5000, 0, '', '', '', 40000, 2000, 2000, '3000:3000'),
    (37, 1, 'g1', 2, 0, 30, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 2, 0, 10000, 0, 0, 1, 0, 10000, 10000, 20000, 30000, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, ''),
    (39, 1, 'g1', 2, 0, 23, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 30000, 10000, 0, 0, 1, 30000, 10000, 0, 0, 0, 0, 0, 0, 0, 5000, 0, '', '', '', 10000, 20000, 0, '');

-- Regular monsters III, the bouncers (behaviour kind, action 1): 35 the sphinx's three beams over
-- 60 degrees within 5 units (4 units/s for 3 s, 0.3 out, every 2 s; their bounciness is the same
-- column, 0.006); 38 the evil star's charge within 3 units at 3 units/s for 1.5 s, 2 s of cool
-- time; 42 the anemone's poison blood (3 s).
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (35, 1, 'g1', 2, 0, 33, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 3, 40000, 10000, 30000, 20000, 20000, 0, 0, 0, 0, 5000, 0, '', '', '', 50000, 60, 3000, ''),
    (38, 1, 'g1', 2, 0, 17, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 30000, 10000, 0, 0, 1, 30000, 10000, 0, 0, 0, 0, 0, 0, 0, 5000, 0, '', '', '', 20000, 15000, 0, ''),
    (42, 1, 'g1', 2, 0, 34, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 5000, 0, 0, 1, 0, 10000, 30000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, '');

-- Regular monsters III, the vicious pudding (behaviour kind, action 1): 40 its three poison bombs
-- within 4 units at 6 units/s, 2, 3.2 and 4.4 units far (2 out, 1 apart x its scale 1.2), 0.2 s
-- apart, each bursting 1 s after its landing into a swamp 1.5 across for 3 s; 2 s of cool time;
-- 41 its death blast (1.5 x its power, 1.5 across, after a warning of 1 s).
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (40, 1, 'g1', 2, 0, 25, 0, 0, '41', 1, 0, 0, '', 0, 0, 0, 0, 40000, 10000, 0, 0, 3, 60000, 12000, 30000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 20000, 20000, 2000, '10000:15000:10000'),
    (41, 1, 'g1', 2, 0, 25, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 0, 0, 15000, 0, 0, 1, 0, 15000, 0, 0, 0, 0, 1, 0, 0, 0, 0, '', '', '', 10000, 0, 0, '');

-- Regular monsters IV, the elites (behaviour kind, action 1), of the enemy rows 141-145: 51 the
-- merman's two thrusts within 2.5 units, 0.5 out; 52 the spider's three threads within 4 units at
-- 5 units/s, 0.5 s apart, each leaving a web (53: half its power, 3 s); 54 the scorpion's needle
-- within 5 units at 6 units/s for 1.5 s, breaking into 55's three small needles over 60 degrees;
-- 56 the yeti's two snowballs within 4 units, 1 s apart, spinning 5 degrees a frame; 57 the
-- hammer's throw within 4 units, 0.5 out, holding 0.5 s (spin 15, no braking, return pace 10);
-- 58 the coelacanth's two volleys within 5 units of three energy bullets over 30 degrees, 0.3
-- ahead, at 5 units/s for 2 s, each ending in 59's explosion (half its power, 0.5 s).
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (51, 1, 'g1', 2, 0, 38, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 2, 0, 10000, 5000, 20000, 30000, 0, 1, 0, 0, 5000, 0, '', '', '', 25000, 5000, 0, ''),
    (52, 1, 'g1', 2, 0, 39, 0, 0, '53', 1, 0, 0, '', 0, 0, 0, 0, 0, 0, 0, 0, 3, 50000, 10000, 20000, 20000, 30000, 1, 0, 0, 0, 5000, 0, '', '', '', 40000, 5000, 0, ''),
    (53, 1, 'g1', 2, 0, 39, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 0, 0, 5000, 0, 0, 1, 0, 10000, 30000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, ''),
    (54, 1, 'g1', 2, 0, 35, 0, 0, '55', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 1, 60000, 10000, 15000, 20000, 30000, 1, 0, 0, 0, 5000, 0, '', '', '', 50000, 60, 0, ''),
    (55, 1, 'g1', 2, 0, 35, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 0, 0, 5000, 0, 0, 3, 50000, 7000, 10000, 0, 0, 1, 0, 0, 0, 5000, 0, '', '', '', 0, 0, 0, ''),
    (56, 1, 'g1', 2, 0, 36, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 2, 50000, 10000, 20000, 20000, 30000, 1, 0, 0, 0, 5000, 0, '', '', '', 40000, 10000, 50000, ''),
    (57, 1, 'g1', 2, 0, 40, 0, 0, '', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 1, 80000, 10000, 0, 20000, 30000, 0, 1, 0, 0, 5000, 0, '', '', '', 40000, 5000, 5000, '150000:0:100000'),
    (58, 1, 'g1', 2, 0, 41, 0, 0, '59', 1, 0, 0, '', 0, 0, 0, 0, 0, 10000, 0, 0, 2, 50000, 10000, 20000, 20000, 30000, 1, 0, 0, 0, 5000, 0, '', '', '', 50000, 30, 3, '3000'),
    (59, 1, 'g1', 2, 0, 41, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 0, 0, 5000, 0, 0, 1, 0, 10000, 5000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, '');

-- Reactions to the damage types (Damage.Enemy): direct, shot, bomb blow-up, flames, burst blow-up,
-- rock blow-up (playing the bomb's reaction), hit stop, the flash's blow-up (row 3, three enemies
-- an attack) and the tornado (its lift is not a blow-up: the tornado's own hits keep it). The
-- recorded reactions: the push-up (0.5 s, 1.5 high, then 10 frames: its wait is in frames, x 10000),
-- the water-barrier capture
-- (three monsters a barrier, floated 0.5), the fear (0.5 s, tilted 15 degrees, trembling 0.1), the
-- bite (1 s, tilted 30 degrees, up to two monsters and one more a bite; pull power 0.01, stop
-- distance 0.5) and the attraction (pull power 0.01 on common monsters, 0.005 on elites, 1 s; stop
-- distance 0.5).
INSERT INTO master_enemy_damage_types (id, enable, generation, reduce_type, reference_damage_type, allow_override_damage_reaction, blowup_param_id, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (1, 1, 'g1', 1, 0, 0, 0, 0, 0, 0, ''),
    (2, 1, 'g1', 2, 0, 0, 0, 0, 0, 0, ''),
    (3, 1, 'g1', 1, 0, 1, 1, 0, 0, 2, ''),
    (5, 1, 'g1', 0, 0, 0, 0, 30, 0, 0, ''),
    (6, 1, 'g1', 0, 0, 0, 0, 5000, 15000, 100000, ''),
    (7, 1, 'g1', 0, 0, 1, 2, 0, 0, 3, ''),
    (8, 1, 'g1', 0, 0, 0, 0, 3, 5000, 0, ''),
    (9, 1, 'g1', 1, 3, 1, 1, 0, 0, 1, ''),
    (10, 1, 'g1', 0, 0, 0, 0, 6, 0, 0, '6:10000'),
    (11, 1, 'g1', 0, 0, 1, 3, 0, 0, 0, ''),
    (12, 1, 'g1', 0, 0, 0, 0, 5000, 15, 1000, ''),
    (13, 1, 'g1', 0, 0, 0, 0, 10000, 30, 2, '100:5000'),
    (14, 1, 'g1', 0, 0, 0, 0, 0, 0, 0, ''),
    (18, 1, 'g1', 0, 0, 0, 0, 100, 50, 10000, '5000');

-- Blow-up flights; the bomb's deals the landed damage of skill kind 106; the flash's (3) throws two
-- units in 30 frames with one turn and at most three enemies of one attack.
INSERT INTO master_enemy_blowup_params (id, enable, generation, jump_frame, jump_height, move_distance, rot_speed, fisnish_wait_sec, landead_damage_skill_id, limit_count, in_game_buff_id) VALUES
    (1, 1, 'g1', 30, 20000, 30000, 200000, 5000, 106, 0, 0),
    (2, 1, 'g1', 40, 30000, 50000, 300000, 10000, 0, 5, 0),
    (3, 1, 'g1', 30, 15000, 20000, 10000, 5000, 0, 3, 0);

-- Knockback motions (EnemyObject.KnockbackType 1 to 4); the bomb's (4) on elite monsters and middle
-- bosses: 0.3 a frame losing 0.05 a frame, for 0.5 s.
INSERT INTO master_knockbacks (id, enable, generation, time, speed, dec_speed) VALUES
    (1, 1, 'g1', 1500, 50000, 300000),
    (2, 1, 'g1', 2000, 80000, 400000),
    (3, 1, 'g1', 3000, 120000, 400000),
    (4, 1, 'g1', 5000, 3000, 500);

-- Player damage types: direct and shot.
INSERT INTO master_player_damage_types (id, enable, reduce_type) VALUES
    (1, 1, 1),
    (2, 1, 2);

-- The straight bullets of the boss kind 186 (301 Fire Gunner): an energy bullet from 0.8 units in
-- front of its centre, 0.33 s into its attack motion, along the aim at its hate player, behind a
-- rectangle sign of the bullet's whole path. Actions 1-3 are its first lottery group (chase A,
-- stand C, chase and step back D, which forces action 4 next), 4 the second (chase and slide E), 5
-- its special attack (wander F over the boss drill's ground).
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (101, 1, 'g1', 1, 186, 0, 29, 0, '', 1, 0, 1, '', 1, 10, 10000, 1, 60000, 10000, 0, 0, 1, 80000, 5000, 15000, 20000, 40000, 1, 0, 0, 0, 5000, 0, 'attack', '', '', 0, 0, 0, 'EnemyAttackCoelacanthEnergyBullet:attack:10000:8000:20'),
    (102, 1, 'g1', 1, 186, 0, 29, 0, '', 2, 0, 3, '', 1, 0, 10000, 1, 80000, 10000, 0, 0, 1, 80000, 5000, 15000, 20000, 40000, 1, 0, 0, 0, 5000, 0, 'attack', '', '', 0, 0, 0, 'EnemyAttackCoelacanthEnergyBullet:attack:10000:8000:20'),
    (103, 1, 'g1', 1, 186, 0, 29, 0, '', 3, 4, 4, '15000:5000', 1, 30, 10000, 1, 60000, 10000, 0, 0, 1, 100000, 5000, 12000, 20000, 40000, 1, 0, 0, 0, 5000, 0, 'attack', '', '', 0, 0, 0, 'EnemyAttackCoelacanthEnergyBullet:attack:10000:8000:20'),
    (104, 1, 'g1', 1, 186, 0, 29, 0, '', 4, 0, 5, '12000:6000', 1, 10, 10000, 1, 60000, 10000, 0, 0, 1, 80000, 5000, 15000, 20000, 20000, 1, 0, 0, 0, 5000, 0, 'attack', '', '', 0, 0, 0, 'EnemyAttackCoelacanthEnergyBullet:attack:10000:8000:20'),
    (105, 1, 'g1', 1, 186, 0, 29, 0, '', 5, 0, 6, '20000:220000:20000:140000', 1, 0, 5000, 1, 100000, 20000, 0, 0, 1, 120000, 8000, 15000, 20000, 40000, 1, 0, 0, 0, 5000, 0, 'attack', '', '', 0, 0, 0, 'EnemyAttackCoelacanthEnergyBullet:attack:15000:8000:10');

-- The bind attack of 301's kind (action 6, in no lottery group: the tests start it): a circle of
-- 3 units at the hate player for 1 s, then an ivy area of 2 s; its binding holds for 2 s (the
-- bind breaks when the boss loses a fifth of its HP) and ends in a finishing hit of 0.5 s.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (140, 1, 'g1', 1, 186, 0, 30, 0, '141:142', 6, 0, 3, '', 1, 0, 10000, 1, 80000, 10000, 0, 0, 1, 0, 30000, 20000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'attack', '', '', 2000, 0, 0, ''),
    (141, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 1, 0, 2000, 0, 0, 1, 0, 10000, 20000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, ''),
    (142, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 1, 0, 20000, 0, 0, 1, 0, 15000, 5000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, '');

-- The straight bullets of the boss kind 175 (302 Fire Lich) until its own attacks come: action 1
-- chases (A), action 2 stands (C); the same energy bullet as 301's.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (106, 1, 'g1', 1, 175, 0, 29, 0, '', 1, 0, 1, '', 1, 10, 10000, 1, 60000, 10000, 0, 0, 1, 80000, 5000, 15000, 20000, 40000, 1, 0, 0, 0, 5000, 0, 'attack', '', '', 0, 0, 0, 'EnemyAttackCoelacanthEnergyBullet:attack:10000:8000:20'),
    (107, 1, 'g1', 1, 175, 0, 29, 0, '', 2, 0, 3, '', 1, 10, 10000, 1, 80000, 10000, 0, 0, 1, 80000, 5000, 15000, 20000, 40000, 1, 0, 0, 0, 5000, 0, 'attack', '', '', 0, 0, 0, 'EnemyAttackCoelacanthEnergyBullet:attack:10000:8000:20');

-- The boss drill's beam soldier (kind 30, 312 Wood Beam Soldier): 114 the mowing-down beam (a 1 s
-- warning, 6 units long from 1.5 out, held 1 s, then turning 2 degrees a frame for the rest of its
-- 3 s); 115 the straight beams (dash lines to the walls, 1 wide, from 1 out, for 2 s); 116 the warp
-- and beam (hidden 1 s, 2 units in from the corner, its swirls 1 s long) sweeping the beam 117.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (114, 1, 'g1', 1, 30, 0, 5, 0, '', 1, 0, 1, '', 1, 10, 10000, 3, 60000, 10000, 0, 0, 1, 20000, 10000, 30000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'attack', '', '', 10000, 15000, 60000, ''),
    (115, 1, 'g1', 1, 30, 0, 46, 0, '', 2, 0, 3, '', 1, 10, 10000, 3, 80000, 12000, 0, 0, 1, 0, 10000, 20000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'attack', 'EnemyAttackRedCrystalStraightBeam', '', 10000, 5000, 10000, ''),
    (116, 1, 'g1', 1, 30, 0, 70, 0, '117', 3, 0, 1, '', 1, 10, 0, 3, 60000, 10000, 0, 0, 1, 0, 10000, 10000, 20000, 40000, 0, 1, 0, 0, 5000, 0, '', '', '', 10000, 20000, 0, ''),
    (117, 1, 'g1', 1, 30, 0, 5, 1, '', 0, 0, 0, '', 1, 0, 10000, 3, 0, 10000, 0, 0, 1, 20000, 10000, 30000, 0, 0, 0, 1, 0, 0, 5000, 0, 'attack', '', '', 10000, 15000, 60000, '');

-- The boss drill's archer (kind 29, 314 Wood Archer): 120 three volleys of three arrows over 40
-- degrees half a second apart (6 units/s for 1 s); 121 three rapid arrows 0.3 s apart (10 units/s
-- for 0.4 s).
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (120, 1, 'g1', 1, 29, 0, 18, 0, '', 1, 0, 1, '', 1, 10, 10000, 3, 60000, 10000, 0, 0, 3, 60000, 5000, 10000, 20000, 40000, 1, 0, 0, 0, 5000, 0, 'attack', '', '', 5000, 0, 0, '3:40'),
    (121, 1, 'g1', 1, 29, 0, 3, 0, '', 2, 0, 3, '', 1, 10, 10000, 3, 80000, 10000, 0, 0, 1, 100000, 5000, 4000, 20000, 40000, 1, 0, 0, 0, 5000, 0, 'attack', '', '', 3000, 0, 0, '');

-- The lich's corner warp (kind 175, action 4): hidden 1 s, 2 units in from the corner.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (123, 1, 'g1', 1, 175, 0, 68, 0, '', 4, 0, 1, '', 1, 10, 0, 1, 60000, 10000, 0, 0, 1, 0, 10000, 10000, 20000, 40000, 0, 1, 0, 0, 5000, 0, '', '', '', 10000, 20000, 0, '');
-- The middle-boss drill's close fighters. 311 Fire Steeltitan (kind 28): 111 its quarter cut
-- (radius 2, warned 0.2 s, which is 30 frames at least, x 1.2 power), 112 its circle cut (radius 2, warned 1.5 s, 0.5 s long) and
-- 113 its dash (1 s of warning; back 20 frames at -0.2 a frame, 30 frames at +0.4, braking by
-- 0.3 a frame for at most 40 frames). 313 Fire Monk (kind 224): 118 its heal of the damaged
-- bosses within 10 units (the two most damaged, 30 % each, cast for 2 s) and 119 its four
-- explosions of radius 2 on a ring of 2 around the player (warned 1.5 s, 0.5 s each).
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (111, 1, 'g1', 1, 28, 0, 1, 0, '', 1, 0, 1, '', 1, 10, 0, 1, 20000, 12000, 0, 0, 1, 0, 20000, 0, 20000, 40000, 0, 0, 0, 0, 5000, 0, 'slash', 'EnemyAttackSteeltitanSlash', 'SteeltitanSlash', 2000, 0, 0, ''),
    (112, 1, 'g1', 1, 28, 0, 2, 0, '', 2, 0, 2, '', 1, 10, 15000, 1, 25000, 15000, 0, 0, 1, 0, 40000, 5000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'circle_slash', 'EnemyAttackSteeltitanCircleSlash', 'SteeltitanCircleSlash', 0, 0, 0, ''),
    (113, 1, 'g1', 1, 28, 0, 21, 0, '', 3, 0, 3, '', 1, 10, 0, 1, 50000, 13000, 0, 0, 1, 0, 10000, 0, 20000, 40000, 0, 0, 0, 0, 5000, 0, 'dash', '', '', 60, 0, 0, '20:2000:30:4000:40:3000'),
    (118, 1, 'g1', 1, 224, 0, 75, 0, '', 1, 0, 3, '', 1, 10, 0, 1, 60000, 10000, 0, 0, 2, 0, 10000, 0, 20000, 40000, 0, 0, 0, 0, 5000, 0, 'heal_cast', '', '', 100000, 30, 0, ''),
    (119, 1, 'g1', 1, 224, 0, 31, 0, '', 2, 0, 1, '', 1, 10, 15000, 1, 60000, 10000, 0, 0, 1, 0, 2000, 5000, 20000, 40000, 0, 1, 0, 0, 5000, 0, '', '', '', 4, 20000, 0, '');

-- The lich's own attack (kind 175, 302 Fire Lich): 122 its sickle, a circle of 3 across warned
-- 1 s, the sweep 50 frames into its 1.2 s motion, 0.5 s long.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (122, 1, 'g1', 1, 175, 0, 55, 0, '', 3, 0, 1, '', 1, 10, 10000, 1, 30000, 12000, 0, 0, 1, 0, 30000, 5000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'sickle_slash', 'EnemyAttackLichSickleSlash', '', 0, 0, 0, '');

-- The snow mountain's attacks. 321's (kind 169): 150 up to three crystals (two red, one green,
-- one yellow at most; weights 10 each) on a 3 x 3 grid of 1-30 inside the walkable map, summoned
-- 90 frames into its 2 s motion; 151 the time stop: two fans of 3 warned 1 s turning 2 degrees a
-- frame, then three pairs of time-stop fans 0.5 s apart, each 1 s long; 152 up to five geysers
-- while fewer than three stand, in the same motion. 323's (kind 171): 153 three heals 1 s apart,
-- 5 % of the boss's HP and 10 % of a crystal's. 325's (kind 326): 154 three eruptions 3 high,
-- warned 1 s, 1 s long, 1 to 2 s apart.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (150, 1, 'g1', 1, 169, 0, 48, 0, '', 1, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 3, 0, 10000, 0, 20000, 40000, 0, 0, 0, 0, 0, 0, 'summon', '', '', 2, 1, 10000, '10000/300000:10000/300000:3:3:10000:10:10:1:10'),
    (151, 1, 'g1', 1, 169, 0, 52, 0, '', 2, 0, 3, '', 1, 10, 10000, 2, 60000, 10000, 0, 0, 3, 0, 30000, 10000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'attack', 'EnemyAttackSnowMtTimeStopAttack', '', 0, 20000, 0, ''),
    (152, 1, 'g1', 1, 169, 0, 76, 0, '', 3, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 5, 0, 10000, 0, 20000, 40000, 0, 0, 0, 0, 0, 0, 'summon', '', '', 3, 0, 0, '10000/300000:10000/300000:3:3:10000'),
    (153, 1, 'g1', 1, 171, 0, 47, 0, '', 1, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 3, 0, 10000, 0, 20000, 40000, 0, 0, 0, 0, 10000, 0, '', '', '', 500, 1000, 0, '1:2:3:4'),
    (154, 1, 'g1', 1, 326, 0, 77, 0, '', 1, 0, 3, '', 1, 10, 10000, 2, 60000, 10000, 0, 0, 3, 0, 10000, 10000, 10000, 20000, 0, 1, 0, 0, 5000, 0, '', '', '', 30000, 0, 0, '');

-- More of 321's: 170 the crystal bomb, 6 across around the boss and 3 around each crystal (171),
-- warned 1 s, each blast 0.5 s; 172 the snowfall: for 6 s a snowball every 0.5 s on a 3 x 2 grid
-- of 1-30 in the walkable map, falling 1 s, then rolling down at 3 for at most 5 s; 173 the ice
-- guns 2 from the centre at 240 and 300 degrees, warned 1 s, a shot each 0.3 s flying 6 a second
-- for 2 s, the pose held 3 s; 174 the special: 2 s of charge, 8 across warned 1 s, then its
-- sub-attacks 177, 178 and 179 (150, 172 and 170 as sub rows); 175 the flying rush at 80 a second
-- (up at x 15, across at y 8), warned 1 s, landing in 0.5 s with 176's shock wave 4 across.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (170, 1, 'g1', 1, 169, 0, 49, 0, '171', 4, 0, 3, '', 1, 10, 10000, 2, 60000, 10000, 0, 0, 1, 0, 60000, 5000, 20000, 40000, 0, 1, 0, 0, 5000, 0, '', 'EnemyAttackSnowMtBossCrystalExplosion', '', 0, 0, 0, ''),
    (171, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 2, 0, 10000, 0, 0, 1, 0, 30000, 5000, 0, 0, 0, 1, 0, 0, 5000, 0, '', 'EnemyAttackSnowMtBossCrystalExplosion', '', 0, 0, 0, ''),
    (172, 1, 'g1', 1, 169, 0, 50, 0, '', 5, 0, 3, '', 1, 10, 10000, 2, 60000, 10000, 0, 0, 1, 30000, 10000, 60000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'snowball', 'EnemyAttackSnowMtBossFallingSnowBall', '', 50000, 5000, 0, '10000/300000:10000/300000:3:2'),
    (173, 1, 'g1', 1, 169, 0, 53, 0, '', 6, 0, 3, '', 1, 10, 10000, 2, 60000, 8000, 0, 0, 1, 60000, 5000, 30000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', 'EnemyAttackSnowMtIceMachinegunBullet', '', 20000, 3000, 20000, '270:30'),
    (174, 1, 'g1', 1, 169, 0, 54, 0, '177:178:179', 7, 0, 0, '', 1, 0, 10000, 2, 80000, 20000, 5000, 0, 1, 0, 80000, 0, 20000, 40000, 0, 1, 0, 0, 5000, 0, '', '', '', 20000, 0, 0, ''),
    (175, 1, 'g1', 1, 169, 0, 51, 0, '176', 8, 0, 3, '', 1, 10, 10000, 2, 60000, 15000, 0, 0, 1, 800000, 10000, 0, 20000, 40000, 0, 1, 0, 0, 5000, 0, '', '', '', 150000, 80000, 0, ''),
    (176, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 5000, 2, 0, 15000, 0, 0, 1, 0, 40000, 3000, 0, 0, 0, 1, 0, 0, 5000, 0, '', 'EnemyAttackSnowMtLandingShockwave', '', 0, 0, 0, ''),
    (177, 1, 'g1', 0, 0, 0, 48, 1, '', 0, 0, 3, '', 1, 0, 0, 2, 60000, 10000, 0, 0, 3, 0, 10000, 0, 20000, 40000, 0, 0, 0, 0, 0, 0, 'summon', '', '', 2, 1, 10000, '10000/300000:10000/300000:3:3:10000:10:10:1:10'),
    (178, 1, 'g1', 0, 0, 0, 50, 1, '', 0, 0, 3, '', 1, 0, 10000, 2, 60000, 10000, 0, 0, 1, 30000, 10000, 60000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'snowball', 'EnemyAttackSnowMtBossFallingSnowBall', '', 50000, 5000, 0, '10000/300000:10000/300000:3:2'),
    (179, 1, 'g1', 0, 0, 0, 49, 1, '171', 0, 0, 3, '', 1, 0, 10000, 2, 60000, 10000, 0, 0, 1, 0, 60000, 5000, 20000, 40000, 0, 1, 0, 0, 5000, 0, '', 'EnemyAttackSnowMtBossCrystalExplosion', '', 0, 0, 0, '');

-- The city bosses' attacks. 331's (kind 164): 161 three rings of 8, 0.5 s apart, 1 from its centre
-- (red, blue, yellow); 162 the barrage: three points 1.5 below opening 0, 0.5 and 1 s in, each three
-- rings of 8 flex-speed bullets (163: speed up 20 frames, brake, rest 0.5 s, speed up 10 frames;
-- red and blue), fans of 4 large bullets twice 1 s apart from 1 s on (164); 165 two star bits
-- across the map (166 the small stars spinning clockwise 5 degrees a frame; 167 and 168 the large
-- stars, two rings of 8 each); 169 three aimed bursts of 3 in a random order; 180 twelve
-- converging stars (181: grow 1 s in, fly 0.5 s later; each breaks into its colour's effect
-- within 0.5 of the boss's centre); 182 three bursts of 5 at every player; 183 the special: 1 s
-- charge, a circle of 10 warned 1 s, then 184 (rings), 185 (barrage) with 186 (volley), 187
-- (stars). 332's (kind 314): 188 bursts in order; 333's (kind 334): 189 rings. The bullet rows (163, 164, 166-168, 181) are sub rows
-- only (process type 0).
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (161, 1, 'g1', 1, 164, 0, 33, 0, '', 1, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 40000, 10000, 20000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 8, 3, 5000, '0/0:0/0:0:0:0:10000:1/2/3'),
    (162, 1, 'g1', 1, 164, 0, 34, 0, '163:164', 2, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 0, 10000, 10000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 0, 0, 0, '0:0:3:0/5000/10000:15000:10000:10000'),
    (163, 1, 'g1', 0, 164, 0, 0, 1, '', 0, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 500, 10000, 30000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 8, 3, 5000, '50:20:100:5000:50:10:1/2'),
    (164, 1, 'g1', 0, 164, 0, 0, 1, '', 0, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 30000, 10000, 20000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 4, 2, 10000, ''),
    (165, 1, 'g1', 1, 164, 0, 35, 0, '166:167:168', 3, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 0, 10000, 10000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 0, 0, 0, ''),
    (166, 1, 'g1', 0, 164, 0, 0, 1, '', 0, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 30000, 10000, 10000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 50000, 1, 0, ''),
    (167, 1, 'g1', 0, 164, 0, 0, 1, '', 0, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 40000, 10000, 40000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 8, 2, 5000, '0/60000:100000/60000:5000:10000'),
    (168, 1, 'g1', 0, 164, 0, 0, 1, '', 0, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 40000, 10000, 40000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 8, 2, 5000, '100000/20000:0/20000:5000:10000'),
    (169, 1, 'g1', 1, 164, 0, 36, 0, '', 4, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 50000, 10000, 20000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 15000, 10000, 4, '3:1000:5000:5000:0'),
    (180, 1, 'g1', 1, 164, 0, 37, 0, '181', 5, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 0, 5000, 10000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 0, 0, 12, '0:0:0:1/2/3/4:5000'),
    (181, 1, 'g1', 0, 164, 0, 0, 1, '', 0, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 30000, 10000, 30000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 10000, 5000, 100, '1:30000'),
    (182, 1, 'g1', 1, 164, 0, 73, 0, '', 6, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 3, 50000, 10000, 20000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 15000, 5, 1000, '5000'),
    (183, 1, 'g1', 1, 164, 0, 38, 0, '184:185:184:184:186:187', 7, 0, 3, '', 1, 10, 10000, 2, 60000, 10000, 0, 0, 1, 0, 100000, 10000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 10000, 0, 0, ''),
    (184, 1, 'g1', 1, 164, 0, 33, 1, '', 0, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 40000, 10000, 20000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 8, 3, 5000, '0/0:0/0:0:0:0:10000:1/2/3'),
    (185, 1, 'g1', 1, 164, 0, 34, 1, '163:164', 0, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 0, 10000, 10000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 0, 0, 0, '0:0:3:0/5000/10000:15000:10000:10000'),
    (186, 1, 'g1', 1, 164, 0, 73, 1, '', 0, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 3, 50000, 10000, 20000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 15000, 5, 1000, '5000'),
    (187, 1, 'g1', 1, 164, 0, 37, 1, '181', 0, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 0, 5000, 10000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 0, 0, 12, '0:0:0:1/2/3/4:5000'),
    (188, 1, 'g1', 1, 314, 0, 36, 0, '', 1, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 50000, 10000, 20000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 15000, 10000, 1, '3:1000:5000:5000:0'),
    (189, 1, 'g1', 1, 334, 0, 33, 0, '', 1, 0, 3, '', 1, 10, 0, 2, 60000, 10000, 0, 0, 1, 40000, 10000, 20000, 20000, 40000, 0, 0, 0, 0, 5000, 0, '', '', '', 8, 3, 5000, '0/0:0/0:0:0:0:10000:1/2/3');

-- The snow mountain's red crystal 322 (kind 170): 210 its straight beams to the walls from 1 out,
-- warned 1 s, for 2 s.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (210, 1, 'g1', 1, 170, 0, 46, 0, '', 1, 0, 3, '', 1, 10, 10000, 2, 80000, 12000, 0, 0, 1, 0, 10000, 20000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'attack', 'EnemyAttackRedCrystalStraightBeam', '', 10000, 5000, 10000, '');
-- The water bomber 346 (kind 32): 230 its bomb, thrown 0.2 s into its motion at where its target
-- stands, flying 8 a second; 231 the explosion there, 2 across; 232 three poison bombs 1 s apart
-- after the wind-up, each flying 1 s; 233 their pools, 2 across for 3 s; 234 the jump onto its
-- target, landing 1.5 s in with a shock wave 3 across, then 235's four rolling bombs (4 a second
-- for 1 s) ending in 236's explosions, 2 across (231, 233, 235 and 236 sub rows only); 237 three
-- homing balls 0.5 s apart after half its motion, 5 a second for 3 s, turning 3 degrees a frame at
-- first, 0.05 less each frame; 238 three meteors 1 s apart after its motion, falling from +y at 10 a
-- second for 1 s, then 239's core (radius 2.5, warned over the fall, 0.3 s), 240's inner ring (8
-- across, 1 wide) and 241's outer ring (12 across), each warned 0.5 s and lasting 0.3 s; 242 two
-- bound dashes, each warned 0.5 s by a line 2 wide, on a whirl 2 across at 15 a second for 1 s,
-- bouncing off walls whole.
INSERT INTO master_enemy_attacks (id, enable, generation, process_type, enemy_kind, zako_ai_kind, attack_kind, is_sub_attack, sub_attack_ids, action_id, force_next_action_id, ai_type, ai_move_params, target_type, weight, sign_sec, element, attack_distance, attack_rate, npc_damage_adjust_rate, autoplaying_npc_damage_adjust_rate, num, speed, scale, life_time, min_cool_time, max_cool_time, bullet_wall_action, bullet_penetration, erase_enemy_bullet_setting, disappear_in_barrier, hit_repeat_sec, in_game_buff_id, motion_name, attack_asset_id, attack_se_kind, versatile_value1, versatile_value2, versatile_value3, versatile_string_value) VALUES
    (230, 1, 'g1', 1, 32, 0, 6, 0, '231', 1, 0, 1, '', 1, 10, 0, 2, 80000, 10000, 0, 0, 1, 80000, 10000, 0, 20000, 40000, 0, 0, 0, 0, 5000, 0, 'attack', '', '', 2000, 0, 0, ''),
    (231, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 2, 0, 12000, 0, 0, 1, 0, 20000, 0, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, ''),
    (232, 1, 'g1', 1, 32, 0, 20, 0, '233', 2, 0, 1, '', 1, 10, 0, 2, 80000, 10000, 0, 0, 1, 0, 10000, 10000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'attack', '', '', 0, 3, 10000, ''),
    (233, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 2, 0, 5000, 0, 0, 1, 0, 20000, 30000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, ''),
    (234, 1, 'g1', 1, 32, 0, 25, 0, '235:236', 3, 0, 1, '', 1, 10, 0, 2, 80000, 10000, 0, 0, 1, 0, 10000, 0, 20000, 40000, 0, 1, 0, 0, 5000, 0, '', '', '', 15000, 15000, 0, ''),
    (235, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 2, 0, 10000, 0, 0, 4, 40000, 10000, 10000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, ''),
    (236, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 0, 2, 0, 12000, 0, 0, 1, 0, 20000, 0, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 0, 0, 0, ''),
    (237, 1, 'g1', 1, 32, 0, 69, 0, '', 4, 0, 1, '', 1, 10, 0, 2, 80000, 10000, 0, 0, 3, 50000, 10000, 30000, 20000, 40000, 0, 0, 0, 0, 5000, 0, 'attack', '', '', 5000, 30000, 500, ''),
    (238, 1, 'g1', 1, 32, 0, 71, 0, '239:240:241', 5, 0, 1, '', 1, 10, 0, 2, 80000, 5000, 0, 0, 3, 100000, 10000, 10000, 20000, 40000, 0, 1, 0, 0, 5000, 0, 'attack', '', '', 90, 10000, 0, ''),
    (239, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 10000, 2, 0, 15000, 0, 0, 1, 0, 10000, 3000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 10000, 0, 0, ''),
    (240, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 5000, 2, 0, 10000, 0, 0, 1, 0, 10000, 3000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 80000, 0, 0, ''),
    (241, 1, 'g1', 0, 0, 0, 0, 1, '', 0, 0, 0, '', 0, 0, 5000, 2, 0, 10000, 0, 0, 1, 0, 10000, 3000, 0, 0, 0, 1, 0, 0, 5000, 0, '', '', '', 120000, 0, 0, ''),
    (242, 1, 'g1', 1, 32, 0, 66, 0, '', 6, 0, 1, '', 1, 10, 5000, 2, 80000, 10000, 0, 0, 2, 150000, 20000, 10000, 20000, 40000, 2, 1, 0, 0, 5000, 0, '', '', '', 0, 10000, 0, '');
