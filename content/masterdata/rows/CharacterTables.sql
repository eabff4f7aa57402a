-- The three playable characters with their class names, level-up costs, curves, buffs and
-- awakenings. Items 1000xx are character pieces, 4000xx level-up materials.

-- Class names by ClassType.
INSERT INTO master_class_types (id, key, name, localize_key) VALUES
    (1, 'Tank', 'Tank', 'KEY_CLASS_TYPE_TANK'),
    (2, 'Support', 'Support', 'KEY_CLASS_TYPE_SUPPORT'),
    (3, 'Attacker', 'Attacker', 'KEY_CLASS_TYPE_ATTACKER'),
    (99, 'Common', 'Common', 'KEY_CLASS_TYPE_COMMON');

-- Elsk, a fire tank; Gavro, a wood attacker; Fennic, a water supporter. Skills are Skill.Kind numbers
-- (tap skills 84, 91, 88; attack skills 5 and 30; support skills 6 and 8); rates x 10000.
INSERT INTO master_characters (id, enable, generation, del_flg, name, subtitle, element, class_type, hp, attack, level_status_type, level_growth_hp, level_growth_attack, ingame_level_growth_hp, effect_start_time, effect_end_time, defence, shot_damage_reduce_rate, direct_damage_reduce_rate, move_speed, tap_skill_id, stone_num, entity_item_id, entity_num, unlock_text, ingame_critical_hit_rate, ingame_use_skill_ids, ingame_use_support_skill_ids, ingame_shiled_attack_rate, nft_buff_skill_id1, nft_buff_skill_value1, nft_buff_skill_id2, nft_buff_skill_value2, cv_name) VALUES
    (1, 1, 'g1', 0, 'Elsk', 'Shield of the Dawn', 1, 1, 1200, 80, 1, 0, 0, 0, 0, 0, 30, 1500, 2000, 9000, 84, 0, 100011, 50, 'I will stand in front.\nFollow me!', 500, '5:30', '6:8', 10000, 1002, '100/200/300', 0, '', 'Voice Actor A'),
    (2, 1, 'g1', 0, 'Gavro', 'Hunter of the Woods', 3, 3, 900, 120, 3, 0, 0, 0, 0, 0, 10, 0, 500, 11000, 91, 500, 100012, 50, 'Leave the big ones to me.', 1500, '30:5', '8', 12000, 1001, '50/100/150', 1003, '100/150/200', 'Voice Actor B'),
    (3, 1, 'g1', 0, 'Fennic', 'Voice of the Spring', 2, 2, 1000, 90, 2, 0, 0, 0, 0, 0, 20, 500, 500, 10000, 88, 300, 100013, 50, 'Let us heal the forest together.', 500, '5', '6:8', 10000, 0, '', 0, '', 'Voice Actor C');

-- Coins of the level-up steps to levels 2 to 5.
INSERT INTO master_character_levels (id, enable, generation, del_flg, coin) VALUES
    (2, 1, 'g1', 0, 100),
    (3, 1, 'g1', 0, 200),
    (4, 1, 'g1', 0, 300),
    (5, 1, 'g1', 0, 400);

-- Items of the steps: for all (99), by class (1) from level 3, by element (2) from level 4.
INSERT INTO master_character_level_materials (id, enable, generation, del_flg, level, material_type, type_value, item_id, num) VALUES
    (1, 1, 'g1', 0, 2, 99, 0, 400001, 1),
    (2, 1, 'g1', 0, 3, 99, 0, 400001, 2),
    (3, 1, 'g1', 0, 3, 1, 1, 400011, 1),
    (4, 1, 'g1', 0, 3, 1, 2, 400012, 1),
    (5, 1, 'g1', 0, 3, 1, 3, 400013, 1),
    (6, 1, 'g1', 0, 4, 99, 0, 400001, 3),
    (7, 1, 'g1', 0, 4, 2, 1, 400021, 1),
    (8, 1, 'g1', 0, 4, 2, 2, 400022, 1),
    (9, 1, 'g1', 0, 4, 2, 3, 400023, 1),
    (10, 1, 'g1', 0, 5, 99, 0, 400001, 5);

-- HP and attack added at levels 1 to 5 of the curves 1 to 3.
INSERT INTO master_character_level_statuses (id, enable, generation, del_flg, class_type, type, level, hp, attack, total_hp, total_attack) VALUES
    (1, 1, 'g1', 0, 1, 1, 1, 0, 0, 0, 0),
    (2, 1, 'g1', 0, 1, 1, 2, 150, 8, 150, 8),
    (3, 1, 'g1', 0, 1, 1, 3, 150, 8, 300, 16),
    (4, 1, 'g1', 0, 1, 1, 4, 150, 8, 450, 24),
    (5, 1, 'g1', 0, 1, 1, 5, 150, 8, 600, 32),
    (6, 1, 'g1', 0, 2, 2, 1, 0, 0, 0, 0),
    (7, 1, 'g1', 0, 2, 2, 2, 110, 10, 110, 10),
    (8, 1, 'g1', 0, 2, 2, 3, 110, 10, 220, 20),
    (9, 1, 'g1', 0, 2, 2, 4, 110, 10, 330, 30),
    (10, 1, 'g1', 0, 2, 2, 5, 110, 10, 440, 40),
    (11, 1, 'g1', 0, 3, 3, 1, 0, 0, 0, 0),
    (12, 1, 'g1', 0, 3, 3, 2, 90, 15, 90, 15),
    (13, 1, 'g1', 0, 3, 3, 3, 90, 15, 180, 30),
    (14, 1, 'g1', 0, 3, 3, 4, 90, 15, 270, 45),
    (15, 1, 'g1', 0, 3, 3, 5, 90, 15, 360, 60);

-- A buff of each character from level 3; Elsk and Fennic gain HP percent at level 5.
INSERT INTO master_character_level_buff_skills (id, enable, generation, del_flg, character_id, level, buff_skill_id, value, battle_power) VALUES
    (1, 1, 'g1', 0, 1, 3, 1002, 100, 50),
    (2, 1, 'g1', 0, 2, 3, 1001, 300, 60),
    (3, 1, 'g1', 0, 3, 3, 1004, 500, 40),
    (4, 1, 'g1', 0, 1, 5, 1007, 1000, 60),
    (5, 1, 'g1', 0, 3, 5, 1007, 500, 40);

-- Pieces consumed by the first three awakenings.
INSERT INTO master_character_evolutions (id, enable, generation, del_flg, level, character_id, item_id, num) VALUES
    (1, 1, 'g1', 0, 1, 1, 100011, 10),
    (2, 1, 'g1', 0, 2, 1, 100011, 20),
    (3, 1, 'g1', 0, 3, 1, 100011, 40),
    (4, 1, 'g1', 0, 1, 2, 100012, 10),
    (5, 1, 'g1', 0, 2, 2, 100012, 20),
    (6, 1, 'g1', 0, 3, 2, 100012, 40),
    (7, 1, 'g1', 0, 1, 3, 100013, 10),
    (8, 1, 'g1', 0, 2, 3, 100013, 20),
    (9, 1, 'g1', 0, 3, 3, 100013, 40);

-- Buffs of the awakenings; a fixed attack buff at the second of Elsk and Fennic.
INSERT INTO master_character_evolution_buff_skills (id, enable, generation, del_flg, character_id, level, buff_skill_id, value, buff_skill_value, buff_skill_value2, buff_skill_value3, buff_skill_condition, buff_skill_id2, value2, buff_skill2_value, buff_skill2_value2, buff_skill2_value3, buff_skill2_condition, battle_power) VALUES
    (1, 1, 'g1', 0, 1, 1, 1002, 5, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100),
    (2, 1, 'g1', 0, 2, 1, 1005, 10, 10, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 100),
    (3, 1, 'g1', 0, 2, 2, 1006, 20, 50, 1500, 0, 0, 1003, 0, 300, 3000, 0, 0, 150),
    (4, 1, 'g1', 0, 3, 1, 1004, 5, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100),
    (5, 1, 'g1', 0, 1, 2, 1008, 40, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100),
    (6, 1, 'g1', 0, 3, 2, 1008, 25, 25, 0, 0, 0, 1007, 0, 300, 0, 0, 0, 100);

-- Placement of the standing figures of Elsk, Gavro and Fennic (Fennic at the origin).
INSERT INTO master_character_standing_spine_offsets (id, enable, generation, del_flg, character_release_camera_1_x, character_release_camera_1_y, character_release_camera_2_x, character_release_camera_2_y, character_release_camera_3_x, character_release_camera_3_y, character_spine_offset_x, character_spine_offset_y) VALUES
    (1, 1, 'g1', 0, 0, 20000, 5000, 15000, 0, 0, 0, -5000),
    (2, 1, 'g1', 0, 0, 0, 0, 0, 0, 0, 2000, -3000),
    (3, 1, 'g1', 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Character growth: the level steps 6 to 10, their materials (for all, by class, by element) and
-- the HP and attack of the curves 1 to 3 at those levels.
INSERT INTO master_character_levels (id, enable, generation, del_flg, coin) VALUES
    (6, 1, 'g1', 0, 500),
    (7, 1, 'g1', 0, 600),
    (8, 1, 'g1', 0, 700),
    (9, 1, 'g1', 0, 800),
    (10, 1, 'g1', 0, 900);
INSERT INTO master_character_level_materials (id, enable, generation, del_flg, level, material_type, type_value, item_id, num) VALUES
    (11, 1, 'g1', 0, 6, 99, 0, 400001, 6),
    (12, 1, 'g1', 0, 6, 1, 1, 400011, 1),
    (13, 1, 'g1', 0, 6, 1, 2, 400012, 1),
    (14, 1, 'g1', 0, 6, 1, 3, 400013, 1),
    (15, 1, 'g1', 0, 6, 2, 1, 400021, 1),
    (16, 1, 'g1', 0, 6, 2, 2, 400022, 1),
    (17, 1, 'g1', 0, 6, 2, 3, 400023, 1),
    (18, 1, 'g1', 0, 7, 99, 0, 400001, 7),
    (19, 1, 'g1', 0, 7, 1, 1, 400011, 1),
    (20, 1, 'g1', 0, 7, 1, 2, 400012, 1),
    (21, 1, 'g1', 0, 7, 1, 3, 400013, 1),
    (22, 1, 'g1', 0, 7, 2, 1, 400021, 1),
    (23, 1, 'g1', 0, 7, 2, 2, 400022, 1),
    (24, 1, 'g1', 0, 7, 2, 3, 400023, 1),
    (25, 1, 'g1', 0, 8, 99, 0, 400001, 8),
    (26, 1, 'g1', 0, 8, 1, 1, 400011, 1),
    (27, 1, 'g1', 0, 8, 1, 2, 400012, 1),
    (28, 1, 'g1', 0, 8, 1, 3, 400013, 1),
    (29, 1, 'g1', 0, 8, 2, 1, 400021, 1),
    (30, 1, 'g1', 0, 8, 2, 2, 400022, 1),
    (31, 1, 'g1', 0, 8, 2, 3, 400023, 1),
    (32, 1, 'g1', 0, 9, 99, 0, 400001, 9),
    (33, 1, 'g1', 0, 9, 1, 1, 400011, 1),
    (34, 1, 'g1', 0, 9, 1, 2, 400012, 1),
    (35, 1, 'g1', 0, 9, 1, 3, 400013, 1),
    (36, 1, 'g1', 0, 9, 2, 1, 400021, 1),
    (37, 1, 'g1', 0, 9, 2, 2, 400022, 1),
    (38, 1, 'g1', 0, 9, 2, 3, 400023, 1),
    (39, 1, 'g1', 0, 10, 99, 0, 400001, 10),
    (40, 1, 'g1', 0, 10, 1, 1, 400011, 1),
    (41, 1, 'g1', 0, 10, 1, 2, 400012, 1),
    (42, 1, 'g1', 0, 10, 1, 3, 400013, 1),
    (43, 1, 'g1', 0, 10, 2, 1, 400021, 1),
    (44, 1, 'g1', 0, 10, 2, 2, 400022, 1),
    (45, 1, 'g1', 0, 10, 2, 3, 400023, 1);
INSERT INTO master_character_level_statuses (id, enable, generation, del_flg, class_type, type, level, hp, attack, total_hp, total_attack) VALUES
    (16, 1, 'g1', 0, 1, 1, 6, 150, 8, 750, 40),
    (17, 1, 'g1', 0, 1, 1, 7, 150, 8, 900, 48),
    (18, 1, 'g1', 0, 1, 1, 8, 150, 8, 1050, 56),
    (19, 1, 'g1', 0, 1, 1, 9, 150, 8, 1200, 64),
    (20, 1, 'g1', 0, 1, 1, 10, 150, 8, 1350, 72),
    (21, 1, 'g1', 0, 2, 2, 6, 110, 10, 550, 50),
    (22, 1, 'g1', 0, 2, 2, 7, 110, 10, 660, 60),
    (23, 1, 'g1', 0, 2, 2, 8, 110, 10, 770, 70),
    (24, 1, 'g1', 0, 2, 2, 9, 110, 10, 880, 80),
    (25, 1, 'g1', 0, 2, 2, 10, 110, 10, 990, 90),
    (26, 1, 'g1', 0, 3, 3, 6, 90, 15, 450, 75),
    (27, 1, 'g1', 0, 3, 3, 7, 90, 15, 540, 90),
    (28, 1, 'g1', 0, 3, 3, 8, 90, 15, 630, 105),
    (29, 1, 'g1', 0, 3, 3, 9, 90, 15, 720, 120),
    (30, 1, 'g1', 0, 3, 3, 10, 90, 15, 810, 135);
