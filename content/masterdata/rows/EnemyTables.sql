-- Enemies of the sample battle: four regular monsters and the red-cap middle boss, with their races,
-- the boss presentation and the shield tables.

-- Races (Enemy.EnemyRace): Slime, SonicBird, Rabbit, PoisonCobra, MiddleBossRedCap, BloodPlant,
-- MiddleBossLich.
INSERT INTO master_enemy_races (id, enable, generation, movement_kind, appear_kind) VALUES
    (1, 1, 'g1', 1, 1),
    (2, 1, 'g1', 2, 1),
    (12, 1, 'g1', 1, 1),
    (31, 1, 'g1', 1, 1),
    (51, 1, 'g1', 1, 2),
    (18, 1, 'g1', 1, 1),
    (52, 1, 'g1', 1, 2);

-- Enemies. 104 fires its own attack (zako_action_id 1 of behaviour 16); 105 is the middle boss with its
-- attack order of action ids, its special attack (action 4) at 70 % and 30 % HP, and the stun and
-- slow-floor buffs (9, 21) that do not affect it. 191-194 are fire slimes (the same template) of the
-- categories and races that target queries and live counts tell apart: a hidden admin boss, a slave
-- boss, a blood plant and a lich (the last two common). 106 is the common water cobra of the spawner
-- drill.
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (101, 1, 'g1', 44, 'Fire Slime', 1, 1, 1, 0, 1, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (102, 1, 'g1', 45, 'Water Bird', 2, 1, 2, 0, 2, 2, 5000, 10000, 50000, 80, 12, 5000, 7000, 1000, 10000, 3000, 8, 1, 0, 0, 25000, 10000, 10000, 600, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (103, 1, 'g1', 43, 'Wood Rabbit', 3, 1, 1, 0, 12, 2, 5000, 10000, 50000, 150, 18, 5000, 7000, 1000, 10000, 3000, 15, 2, 0, 0, 15000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (104, 1, 'g1', 118, 'Fire Poison Cobra', 1, 4, 16, 1, 31, 2, 5000, 10000, 50000, 400, 25, 5000, 7000, 1000, 12000, 3000, 40, 3, 2000, 0, 8000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 90, 15000, 0, '3:5000', '', '', 0, '', 0),
    (105, 1, 'g1', 160, 'Fire Red Cap', 1, 2, 0, 0, 51, 1, 5000, 100000, 50000, 5000, 40, 5000, 7000, 1000, 15000, 0, 500, 4, 0, 1000, 12000, 13000, 7000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 1, 0, 1, 0, 0, 0, '', '7000:3000', '1/2:3:1/2/3', 4, '9:21', 0),
    (106, 1, 'g1', 119, 'Water Poison Cobra', 2, 1, 16, 1, 31, 2, 5000, 10000, 50000, 300, 20, 5000, 7000, 1000, 11000, 3000, 30, 2, 2000, 0, 8000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 90, 15000, 0, '3:5000', '', '', 0, '', 0),
    (191, 1, 'g1', 44, 'Fire Admin Boss Slime', 1, 5, 1, 0, 1, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (192, 1, 'g1', 44, 'Fire Slave Boss Slime', 1, 6, 1, 0, 1, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (193, 1, 'g1', 44, 'Fire Blood Plant', 1, 1, 1, 0, 18, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (194, 1, 'g1', 44, 'Fire Lich', 1, 1, 1, 0, 52, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0);

-- The races of the regular monsters II below (Enemy.EnemyRace): StoneGolem, OrcArcher, ToxicBoomer,
-- RushBoar, Lizard, NeedleUrchin (the hedgehog's), Torrent, KillerAnt, HellHound, GrimReaper,
-- GrandDragon, Drake, LesserArmor, FrostPiranha; they walk and appear as the slime does.
INSERT INTO master_enemy_races (id, enable, generation, movement_kind, appear_kind) VALUES
    (6, 1, 'g1', 1, 1),
    (21, 1, 'g1', 1, 1),
    (22, 1, 'g1', 1, 1),
    (23, 1, 'g1', 1, 1),
    (26, 1, 'g1', 1, 1),
    (29, 1, 'g1', 1, 1),
    (30, 1, 'g1', 1, 1),
    (33, 1, 'g1', 1, 1),
    (35, 1, 'g1', 1, 1),
    (36, 1, 'g1', 1, 1),
    (37, 1, 'g1', 1, 1),
    (38, 1, 'g1', 1, 1),
    (43, 1, 'g1', 1, 1),
    (67, 1, 'g1', 1, 1);

-- Regular monsters II, one of each kind on the fire slime's columns, of attack rows 11-22: the
-- boomer, archer, lizardman, hedgehog, treant, stone golem, drake, frost piranha, wild boar, killer
-- ant, lesser armor, hell hound, grim reaper and grand dragon (Enemy.Kind 95, 93, 27, 40, 38, 51,
-- 139, 207, 98, 124, 154, 130, 134, 136). The golem and the piranha fall 3 units at 0.1 a frame.
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (111, 1, 'g1', 95, 'Fire Toxic Boomer', 1, 1, 3, 1, 22, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (112, 1, 'g1', 93, 'Water Orc Archer', 2, 1, 4, 1, 21, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (113, 1, 'g1', 27, 'Fire Lizard Man', 1, 1, 10, 1, 26, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (114, 1, 'g1', 40, 'Wood Hedge Hog', 3, 1, 12, 1, 29, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (115, 1, 'g1', 38, 'Wood Torrent', 3, 1, 13, 1, 30, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (116, 1, 'g1', 51, 'Fire Stone Golem', 1, 1, 14, 0, 6, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 1000, 30000, 0, '', '', '', 0, '', 0),
    (117, 1, 'g1', 139, 'Fire Drake', 1, 1, 22, 1, 38, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (118, 1, 'g1', 207, 'Water Frost Piranha', 2, 1, 26, 0, 67, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 1000, 30000, 0, '', '', '', 0, '', 0),
    (119, 1, 'g1', 98, 'Water Rush Boar', 2, 1, 11, 1, 23, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (120, 1, 'g1', 124, 'Fire Killer Ant', 1, 1, 18, 1, 33, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (121, 1, 'g1', 154, 'Fire Lesser Armor', 1, 1, 24, 1, 43, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (122, 1, 'g1', 130, 'Fire Hell Hound', 1, 1, 19, 1, 35, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (123, 1, 'g1', 134, 'Water Grim Reaper', 2, 1, 20, 1, 36, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (124, 1, 'g1', 136, 'Fire Grand Dragon', 1, 1, 21, 1, 37, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0);

-- Regular monsters III, one of each kind on the fire slime's columns, of attack rows 31-42, with
-- their races: the jackalope, minotaur, cactus, seahorse, terrible physalia
-- (its muzzle 0.4 and 0.1 up) and giant mummy (passing 3 units on).
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (125, 1, 'g1', 145, 'Fire Jackalope', 1, 1, 28, 1, 40, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (126, 1, 'g1', 203, 'Fire Minotaur', 1, 1, 29, 1, 66, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (127, 1, 'g1', 253, 'Wood Cactus', 3, 1, 32, 1, 82, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (129, 1, 'g1', 291, 'Water Seahorse', 2, 1, 37, 1, 95, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 4000, 1000, 0, '', '', '', 0, '', 0),
    (130, 1, 'g1', 149, 'Water Terrible Physalia', 2, 1, 30, 1, 41, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (132, 1, 'g1', 142, 'Fire Giant Mummy', 1, 1, 23, 1, 39, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0);

-- Races of Regular monsters III: Jackalope, Minotaur, Cactus, Seahorse, TerriblePhysalia, GiantMummy.
INSERT INTO master_enemy_races (id, enable, generation, movement_kind, appear_kind) VALUES
    (40, 1, 'g1', 1, 1),
    (66, 1, 'g1', 1, 1),
    (82, 1, 'g1', 1, 1),
    (95, 1, 'g1', 1, 1),
    (41, 1, 'g1', 1, 1),
    (39, 1, 'g1', 1, 1);

-- Regular monsters III, the bouncers on the fire slime's columns: 128 the sphinx (its nose 0.3
-- and 0.5 up), 131 the evil star, 134 the anemone (falling 3 units at 0.1 a frame); their races.
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (128, 1, 'g1', 254, 'Fire Sphinx', 1, 1, 33, 1, 83, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 3000, 5000, 0, '', '', '', 0, '', 0),
    (131, 1, 'g1', 121, 'Fire Evil Star', 1, 1, 17, 1, 32, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (134, 1, 'g1', 273, 'Water Anemone', 2, 1, 34, 1, 89, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 1000, 30000, 0, '', '', '', 0, '', 0);

INSERT INTO master_enemy_races (id, enable, generation, movement_kind, appear_kind) VALUES
    (83, 1, 'g1', 1, 1),
    (32, 1, 'g1', 1, 1),
    (89, 1, 'g1', 1, 1);

-- Regular monsters III, the vicious pudding on the fire slime's columns (attack rows 40 and 41),
-- and its race.
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (133, 1, 'g1', 159, 'Wood Vicious Pudding', 3, 1, 25, 1, 44, 2, 5000, 10000, 50000, 120, 15, 5000, 7000, 1000, 10000, 3000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0);

INSERT INTO master_enemy_races (id, enable, generation, movement_kind, appear_kind) VALUES
    (44, 1, 'g1', 1, 1);

-- Regular monsters IV, the elites (category EliteZako) of attack rows 51-58 with their emitter
-- offsets (the spider's spinneret 0.3 and 0.2 up, the scorpion's tail tip 0.4 and 0.5 up, the
-- yeti's and the hammer's hands, the coelacanth's mouth 0.4 and 0.1 up), the lucky slime (no attack
-- row; 900 frames before its escape at 2 x its speed, passes of 2.5 units), and their races.
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (141, 1, 'g1', 294, 'Water Elite Merman', 2, 4, 38, 1, 96, 2, 5000, 10000, 50000, 600, 20, 5000, 7000, 1000, 10000, 5000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 0, 0, 0, '', '', '', 0, '', 0),
    (142, 1, 'g1', 298, 'Wood Elite Spider', 3, 4, 39, 1, 97, 2, 5000, 10000, 50000, 600, 20, 5000, 7000, 1000, 10000, 5000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 3000, 2000, 0, '', '', '', 0, '', 0),
    (143, 1, 'g1', 263, 'Fire Elite Scorpion', 1, 4, 35, 1, 86, 2, 5000, 10000, 50000, 600, 20, 5000, 7000, 1000, 10000, 5000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 4000, 5000, 0, '', '', '', 0, '', 0),
    (144, 1, 'g1', 267, 'Water Elite Yeti', 2, 4, 36, 1, 87, 2, 5000, 10000, 50000, 600, 20, 5000, 7000, 1000, 10000, 5000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 3000, 4000, 0, '', '', '', 0, '', 0),
    (145, 1, 'g1', 299, 'Fire Elite Hammer', 1, 4, 40, 1, 98, 2, 5000, 10000, 50000, 600, 20, 5000, 7000, 1000, 10000, 5000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 3000, 3000, 0, '', '', '', 0, '', 0),
    (146, 1, 'g1', 312, 'Water Elite Coelacanth', 2, 4, 41, 1, 102, 2, 5000, 10000, 50000, 600, 20, 5000, 7000, 1000, 10000, 5000, 12, 2, 0, 0, 10000, 10000, 10000, 0, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 4000, 1000, 0, '', '', '', 0, '', 0),
    (147, 1, 'g1', 330, 'Fire Elite Lucky Slime', 1, 4, 42, 0, 109, 2, 5000, 10000, 50000, 600, 20, 5000, 7000, 1000, 10000, 5000, 12, 2, 0, 0, 20000, 10000, 10000, 900, 30000, 60000, 1, 1, 1, 3, 0, 0, 0, 15, 1, 1, 0, 20000, 25000, 0, '', '', '', 0, '', 0);

INSERT INTO master_enemy_races (id, enable, generation, movement_kind, appear_kind) VALUES
    (96, 1, 'g1', 1, 1),
    (97, 1, 'g1', 1, 1),
    (86, 1, 'g1', 1, 1),
    (87, 1, 'g1', 1, 1),
    (98, 1, 'g1', 1, 1),
    (102, 1, 'g1', 1, 1),
    (109, 1, 'g1', 1, 1);

-- Presentation of the red-cap boss (Enemy.Kind 160).
INSERT INTO master_boss_enemies (id, enable, generation, kind, face_icon_name, damage_ranking_face_icon_name, cutin_image_name, using_bullet_pool) VALUES
    (1, 1, 'g1', 160, 'FaceIcon_BossFireRedCap', 'DamageRankingFaceIcon_BossFireRedCap', 'CutIn_BossFireRedCap', 0);

-- Shield endurance by shield level.
INSERT INTO master_enemy_shield_levels (id, enable, endurance_value) VALUES
    (1, 1, 100),
    (2, 1, 300),
    (3, 1, 1000);

-- Damage rates against shields: advantageous, disadvantageous, even element, the shield's own reduction.
INSERT INTO master_enemy_shield_damage_rates (id, enable, rate) VALUES
    (1, 1, 15000),
    (2, 1, 5000),
    (3, 1, 10000),
    (4, 1, 5000);

-- The boss drill's map boss 301 "Fire Gunner" (Enemy.Kind 186, BossFireGunner; race 47,
-- MiddleBossGunner): 60000 HP, the attack order of action ids 1/2/3 (weights 10, 0 and 30) then 4,
-- its special attack (action 5) at 70 % and 30 % HP, in hard mode (at the common BossHardModeHpRate,
-- 50 %) 1.5 times as fast with half the cool times; every attack a straight bullet (rows 101-105).
-- Its cut-in picture is InGameEnemy/CutInImage/CutIn_BossFireGunner.
INSERT INTO master_enemy_races (id, enable, generation, movement_kind, appear_kind) VALUES
    (47, 1, 'g1', 1, 2);
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (301, 1, 'g1', 186, 'Fire Gunner', 1, 3, 0, 0, 47, 1, 5000, 100000, 50000, 60000, 40, 5000, 7000, 1000, 20000, 0, 0, 0, 0, 0, 15000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '7000:3000', '1/2/3:4', 5, '', 0);
INSERT INTO master_boss_enemies (id, enable, generation, kind, face_icon_name, damage_ranking_face_icon_name, cutin_image_name, using_bullet_pool) VALUES
    (2, 1, 'g1', 186, 'FaceIcon_BossFireGunner', 'DamageRankingFaceIcon_BossFireGunner', 'CutIn_BossFireGunner', 0);

-- The boss drill's middle boss 302 "Fire Lich" (Enemy.Kind 175, BossFireLich; race 52,
-- MiddleBossLich): 20000 HP, the attack order of action ids 1/2/3 (weights 10 each), no special
-- attack; its attacks two straight bullets (rows 106-107) and its sickle (122).
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (302, 1, 'g1', 175, 'Fire Lich', 1, 2, 0, 0, 52, 1, 5000, 100000, 50000, 20000, 30, 5000, 7000, 1000, 15000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1/2/3', 0, '', 0);
INSERT INTO master_boss_enemies (id, enable, generation, kind, face_icon_name, damage_ranking_face_icon_name, cutin_image_name, using_bullet_pool) VALUES
    (3, 1, 'g1', 175, 'FaceIcon_BossFireLich', 'DamageRankingFaceIcon_BossFireLich', '', 0);

-- The boss drill's middle bosses 312 "Wood Beam Soldier" (kind 30, BossWoodBeamSoldier; race 52)
-- with its beams (attack order 1/2/3, rows 114-117) and 314 "Wood Archer" (kind 29, BossWoodArcher)
-- with its arrows (1/2, rows 120-121), each 20000 HP.
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (312, 1, 'g1', 30, 'Wood Beam Soldier', 3, 2, 0, 0, 52, 1, 5000, 100000, 50000, 20000, 30, 5000, 7000, 1000, 15000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1/2/3', 0, '', 0),
    (314, 1, 'g1', 29, 'Wood Archer', 3, 2, 0, 0, 52, 1, 5000, 100000, 50000, 20000, 30, 5000, 7000, 1000, 15000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1/2', 0, '', 0);
INSERT INTO master_boss_enemies (id, enable, generation, kind, face_icon_name, damage_ranking_face_icon_name, cutin_image_name, using_bullet_pool) VALUES
    (12, 1, 'g1', 30, 'FaceIcon_BossWoodBeamSoldier', 'DamageRankingFaceIcon_BossWoodBeamSoldier', '', 0),
    (14, 1, 'g1', 29, 'FaceIcon_BossWoodArcher', 'DamageRankingFaceIcon_BossWoodArcher', '', 0);
-- The middle-boss drill's close fighters: 311 "Fire Steeltitan" (Enemy.Kind 28, race 48,
-- MiddleBossSteeltitan; its cuts and dash, rows 111-113) and 313 "Fire Monk" (Enemy.Kind 224,
-- race 73, MiddleBossMonk; its heal and surround area, rows 118-119); 20000 HP, no special attack.
INSERT INTO master_enemy_races (id, enable, generation, movement_kind, appear_kind) VALUES
    (48, 1, 'g1', 1, 2),
    (73, 1, 'g1', 1, 2);
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (311, 1, 'g1', 28, 'Fire Steeltitan', 1, 2, 0, 0, 48, 1, 5000, 100000, 50000, 20000, 30, 5000, 7000, 1000, 15000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1/2/3', 0, '', 0),
    (313, 1, 'g1', 224, 'Fire Monk', 1, 2, 0, 0, 73, 1, 5000, 100000, 50000, 20000, 30, 5000, 7000, 1000, 15000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1/2', 0, '', 0);
INSERT INTO master_boss_enemies (id, enable, generation, kind, face_icon_name, damage_ranking_face_icon_name, cutin_image_name, using_bullet_pool) VALUES
    (11, 1, 'g1', 28, 'FaceIcon_BossFireSteeltitan', 'DamageRankingFaceIcon_BossFireSteeltitan', '', 0),
    (13, 1, 'g1', 224, 'FaceIcon_BossFireMonk', 'DamageRankingFaceIcon_BossFireMonk', '', 0);

-- The snow mountain: its map boss 321 "Snow Mountain Boss" (Enemy.Kind 169, race 55; its crystal
-- summon, time stop and geyser summon, rows 150-152; its special, row 174, at 60 % and 30 % of its
-- HP), its red crystal 322 (kind 170, race 56; its straight beams, 210), its yellow crystal 324
-- (kind 325, race 58), which only stands, its green crystal 323 (kind 171, race 57; its heal of the
-- boss and the crystals, 153)
-- and its geyser 325 (kind 326, race 107; its eruption, 154).
INSERT INTO master_enemy_races (id, enable, generation, movement_kind, appear_kind) VALUES
    (55, 1, 'g1', 1, 2),
    (56, 1, 'g1', 1, 2),
    (57, 1, 'g1', 1, 2),
    (58, 1, 'g1', 1, 2),
    (107, 1, 'g1', 1, 2);
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (321, 1, 'g1', 169, 'Snow Mountain Boss', 2, 3, 0, 0, 55, 1, 5000, 100000, 50000, 120000, 40, 5000, 7000, 1000, 20000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '6000:3000', '1/2/3', 7, '', 0),
    (322, 1, 'g1', 170, 'Red Crystal', 2, 2, 0, 0, 56, 1, 5000, 100000, 50000, 20000, 40, 5000, 7000, 1000, 10000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1', 0, '', 0),
    (323, 1, 'g1', 171, 'Green Crystal', 2, 2, 0, 0, 57, 1, 5000, 100000, 50000, 20000, 40, 5000, 7000, 1000, 10000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1', 0, '', 0),
    (324, 1, 'g1', 325, 'Yellow Crystal', 1, 2, 0, 0, 58, 1, 5000, 100000, 50000, 20000, 40, 5000, 7000, 1000, 10000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '', 0, '', 0),
    (325, 1, 'g1', 326, 'Geyser', 2, 2, 0, 0, 107, 1, 5000, 100000, 50000, 20000, 40, 5000, 7000, 1000, 10000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1', 0, '', 0);
INSERT INTO master_boss_enemies (id, enable, generation, kind, face_icon_name, damage_ranking_face_icon_name, cutin_image_name, using_bullet_pool) VALUES
    (15, 1, 'g1', 169, 'FaceIcon_BossSnowMountainBoss', 'DamageRankingFaceIcon_BossSnowMountainBoss', '', 0),
    (16, 1, 'g1', 171, 'FaceIcon_BossWaterGreenCrystal', 'DamageRankingFaceIcon_BossWaterGreenCrystal', '', 0),
    (17, 1, 'g1', 326, 'FaceIcon_BossFireGeyser', 'DamageRankingFaceIcon_BossFireGeyser', '', 0),
    (21, 1, 'g1', 170, 'FaceIcon_BossWaterRedCrystal', 'DamageRankingFaceIcon_BossWaterRedCrystal', '', 0),
    (22, 1, 'g1', 325, 'FaceIcon_BossFireYellowCrystal', 'DamageRankingFaceIcon_BossFireYellowCrystal', '', 0);

-- The city drill's map bosses, pooling their bullets: 331 "Water City Boss" (Enemy.Kind 164; its
-- rings, barrage, star bits, aimed bursts, converging stars and volley at every player, rows 161-177,
-- the special at 70 % and 30 % of its HP), 332 "Wood City Boss" (314; its aimed bursts, 178) and
-- 333 "Water Rare City Boss" (334; its rings, 179); race 47 as the gunner's.
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (331, 1, 'g1', 164, 'Water City Boss', 2, 3, 0, 0, 47, 1, 5000, 100000, 50000, 120000, 40, 5000, 7000, 1000, 20000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '7000:3000', '1/2/3/4/5/6', 7, '', 0),
    (332, 1, 'g1', 314, 'Wood City Boss', 3, 3, 0, 0, 47, 1, 5000, 100000, 50000, 120000, 40, 5000, 7000, 1000, 20000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1', 0, '', 0),
    (333, 1, 'g1', 334, 'Water Rare City Boss', 2, 3, 0, 0, 47, 1, 5000, 100000, 50000, 120000, 40, 5000, 7000, 1000, 20000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1', 0, '', 0);
INSERT INTO master_boss_enemies (id, enable, generation, kind, face_icon_name, damage_ranking_face_icon_name, cutin_image_name, using_bullet_pool) VALUES
    (18, 1, 'g1', 164, 'FaceIcon_BossWaterCityBoss', 'DamageRankingFaceIcon_BossWaterCityBoss', '', 1),
    (19, 1, 'g1', 314, 'FaceIcon_BossWoodCityBoss', 'DamageRankingFaceIcon_BossWoodCityBoss', '', 1),
    (20, 1, 'g1', 334, 'FaceIcon_BossWaterRareCityBoss', 'DamageRankingFaceIcon_BossWaterRareCityBoss', '', 1);
-- The desert drill's middle boss 346 "Water Bomber" (kind 32, BossWaterBomber; race 52): 20000
-- HP, the attack order of actions 1/2/3/4/5/6, its thrown bomb (rows 230-231), poison bombs
-- (232-233), jump and bombs (234-236), homing balls (237), meteors (238-241) and bound dash (242).
INSERT INTO master_enemies (id, enable, generation, kind, name, element, category, zako_ai_kind, zako_action_id, race_id, disappearing_effect_type, disappearing_effect_delay_sec, mass, linear_drag, hp, attack, touching_damage_rate_to_npc, touching_damage_rate_to_autoplaying_npc, player_barrier_reduce_rate, scale, zako_enemy_collider_radius, level_growth_hp, level_growth_attack, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, hard_mode_speed_rate, hard_mode_cool_time_rate, life_time, min_chase_time, max_chase_time, blow_up_by_bomb, knockback_by_bomb, burn_by_torch, tatsumaki_action, blow_up_by_burst, blow_up_by_flash, blow_up_by_revolving_slash, blowup_setting_flags, enable_hit_stop, enable_fear, enable_skill_damage_action, versatile_value1, versatile_value2, versatile_value3, versatile_string_value, boss_special_attack_hp, boss_attack_order, boss_special_attack, ignore_in_game_buff_ids, disable_damage_action) VALUES
    (346, 1, 'g1', 32, 'Water Bomber', 2, 2, 0, 0, 52, 1, 5000, 100000, 50000, 20000, 30, 5000, 7000, 1000, 15000, 0, 0, 0, 0, 0, 12000, 15000, 5000, 0, 30000, 60000, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1, 0, 0, 0, '', '', '1/2/3/4/5/6', 0, '', 0);
INSERT INTO master_boss_enemies (id, enable, generation, kind, face_icon_name, damage_ranking_face_icon_name, cutin_image_name, using_bullet_pool) VALUES
    (46, 1, 'g1', 32, 'FaceIcon_BossWaterBomber', 'DamageRankingFaceIcon_BossWaterBomber', '', 0);
