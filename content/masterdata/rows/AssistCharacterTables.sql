-- Two assist characters (S and SS) with their level-up costs, curves, awakenings,
-- buffs, gacha exchange and tap voices.

-- Mira (S) on curve 1, Talon (SS) on curve 2; both can be drawn in the assist gacha.
INSERT INTO master_assist_characters (id, enable, generation, del_flg, name, subtitle, rarity, level_status_type, nft_buff_skill_id1, nft_buff_skill_value1, nft_buff_skill_id2, nft_buff_skill_value2, cv_name, notification_text) VALUES
    (1, 1, 'g1', 0, 'Mira', 'Wandering Bard', 2, 1, 1001, '30/60/90', 0, '', 'Voice Actor D', 'Draw Mira in the assist gacha.'),
    (2, 1, 'g1', 0, 'Talon', 'Sky Knight', 3, 2, 1002, '100/150/200', 1004, '100/200/300', 'Voice Actor E', 'Draw Talon in the assist gacha.');

-- Coins of the level-up steps to levels 2 to 20.
INSERT INTO master_assist_character_levels (id, enable, generation, del_flg, coin) VALUES
    (2, 1, 'g1', 0, 50),
    (3, 1, 'g1', 0, 100),
    (4, 1, 'g1', 0, 150),
    (5, 1, 'g1', 0, 200),
    (6, 1, 'g1', 0, 250),
    (7, 1, 'g1', 0, 300),
    (8, 1, 'g1', 0, 350),
    (9, 1, 'g1', 0, 400),
    (10, 1, 'g1', 0, 450),
    (11, 1, 'g1', 0, 500),
    (12, 1, 'g1', 0, 550),
    (13, 1, 'g1', 0, 600),
    (14, 1, 'g1', 0, 650),
    (15, 1, 'g1', 0, 700),
    (16, 1, 'g1', 0, 750),
    (17, 1, 'g1', 0, 800),
    (18, 1, 'g1', 0, 850),
    (19, 1, 'g1', 0, 900),
    (20, 1, 'g1', 0, 950);

-- Items of the steps to levels 2 and 3: for all (99) and by rarity (1).
INSERT INTO master_assist_character_level_materials (id, enable, generation, del_flg, level, material_type, type_value, item_id, num) VALUES
    (1, 1, 'g1', 0, 2, 99, 0, 410001, 1),
    (2, 1, 'g1', 0, 3, 99, 0, 410001, 2),
    (3, 1, 'g1', 0, 3, 1, 2, 410002, 1),
    (4, 1, 'g1', 0, 3, 1, 3, 410003, 1);

-- Curves 1 and 2, each of two segments: levels 1 to 10 and 11 to 20.
INSERT INTO master_assist_character_level_statuses (id, enable, generation, del_flg, type, level, hp, attack, max_hp, max_attack) VALUES
    (1, 1, 'g1', 0, 1, 10, 50, 5, 450, 45),
    (2, 1, 'g1', 0, 1, 20, 0, 0, 500, 50),
    (3, 1, 'g1', 0, 2, 10, 80, 8, 720, 72),
    (4, 1, 'g1', 0, 2, 20, 0, 0, 800, 80);

-- Buffs at each awakening count.
INSERT INTO master_assist_character_evolution_buff_skills (id, enable, generation, del_flg, assist_character_id, awakened, description, buff_skill_id, buff_skill_value, buff_skill_value2, buff_skill_value3, buff_skill_condition, buff_skill_id2, buff_skill2_value, buff_skill2_value2, buff_skill2_value3, buff_skill2_condition) VALUES
    (1, 1, 'g1', 0, 1, 0, 'Attack +3%', 1001, 300, 0, 0, 0, 0, 0, 0, 0, 0),
    (2, 1, 'g1', 0, 1, 1, 'Attack +5%\nMove speed +2%', 1001, 500, 0, 0, 0, 1004, 200, 0, 0, 0),
    (3, 1, 'g1', 0, 2, 0, 'Max HP +200', 1002, 200, 0, 0, 0, 0, 0, 0, 0, 0),
    (4, 1, 'g1', 0, 2, 1, 'Max HP +400\nThunder evolves', 1002, 400, 0, 0, 0, 1017, 1000, 0, 0, 0);

-- Placement of Mira's standing figure; Talon keeps the origin.
INSERT INTO master_assist_character_standing_spine_offsets (id, enable, generation, del_flg, character_release_camera_1_x, character_release_camera_1_y, character_release_camera_2_x, character_release_camera_2_y, character_release_camera_3_x, character_release_camera_3_y, character_spine_offset_x, character_spine_offset_y) VALUES
    (1, 1, 'g1', 0, 0, 0, 0, 0, 0, 0, 0, -4000);

-- Experience of the first two awakenings by rarity, supplied by item 420001.
INSERT INTO master_assist_character_evolutions (id, enable, generation, del_flg, level, rarity, exp, max_level, item_id) VALUES
    (1, 1, 'g1', 0, 1, 1, 5, 25, 420001),
    (2, 1, 'g1', 0, 2, 1, 15, 30, 420001),
    (3, 1, 'g1', 0, 1, 2, 10, 25, 420001),
    (4, 1, 'g1', 0, 2, 2, 30, 30, 420001),
    (5, 1, 'g1', 0, 1, 3, 20, 25, 420001),
    (6, 1, 'g1', 0, 2, 3, 60, 30, 420001);

-- What a drawn assist is exchanged for, by rarity.
INSERT INTO master_assist_character_gacha_exps (id, enable, generation, del_flg, rarity, exp, exchange_item_id, exchange_amount) VALUES
    (1, 1, 'g1', 0, 1, 5, 420001, 5),
    (2, 1, 'g1', 0, 2, 10, 420001, 10),
    (3, 1, 'g1', 0, 3, 30, 420001, 30);

-- Tap voices and the assist level that unlocks each.
INSERT INTO master_assist_unlock_random_voices (id, enable, generation, outgame_voice_id, assist_id, unlock_type, unlock_value, description) VALUES
    (1, 1, 'g1', 501, 1, 1, 1, 'Greeting'),
    (2, 1, 'g1', 502, 1, 1, 10, 'A song'),
    (3, 1, 'g1', 511, 2, 1, 1, 'Greeting'),
    (4, 1, 'g1', 512, 2, 1, 15, 'Battle cry');
