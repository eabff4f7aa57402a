-- Equipment: the default weapons of the three classes (10000 tank, 10001 support, 10002
-- attacker), the fire wand 10003 of a supporter, armours, a piece of each accessory category
-- (necklace, earrings, arm, shoes) for every class and a synthesis material, with their type
-- names, costs, curves and buffs.

-- Type names by EquipmentType.
INSERT INTO master_equipment_types (id, key, name, localize_key) VALUES
    (1, 'Weapon', 'Weapon', 'KEY_EQUIPMENT_TYPE_WEAPON'),
    (2, 'Armor', 'Armor', 'KEY_EQUIPMENT_TYPE_ARMOR'),
    (3, 'Necklace', 'Necklace', 'KEY_EQUIPMENT_TYPE_NECKLACE'),
    (4, 'Earrings', 'Earrings', 'KEY_EQUIPMENT_TYPE_EARRINGS'),
    (5, 'Arm', 'Arm', 'KEY_EQUIPMENT_TYPE_ARM'),
    (6, 'Shoes', 'Shoes', 'KEY_EQUIPMENT_TYPE_SHOES'),
    (7, 'Treasure', 'Treasure', 'KEY_EQUIPMENT_TYPE_TREASURE'),
    (8, 'Collection', 'Collection', 'KEY_EQUIPMENT_TYPE_COLLECTION');

-- The armour series of the sample equipment.
INSERT INTO master_armorseries (id, enable, generation, del_flg, series_name, image, description) VALUES
    (1, 1, 'g1', 0, 'Starter', 'series_icon_starter', 'The gear every adventurer starts with.');

-- Weapons use the spear skill (Skill.Kind 32), the fire wand, the pineapple wand, the flame scythe,
-- the longbow, the water sword, the battle axe, the thunder rod, the crossbow and the chakram their own (FireWand 74,
-- PineappleWand 152, FlameScythe 82, ExPenetratingArrow 34, WaterSword 72, WoodBattleAxe 78,
-- WoodThunderRod 80, WaterCrossbow 76, ExWaterGodsChakram 123); weapon types Sword 1, Bow 2, TwoHands 3, Wand 4. In a resonance slot the leather armour
-- grants the spear's resonance (161), the wind cloak the arrow's (162).
INSERT INTO master_equipments (id, enable, generation, del_flg, name, is_lock, equipment_type, element, class_type, is_ex, is_synthetic_material, hp, attack, description, in_game_skill_kind, in_game_resonance_skill_kind, in_game_weapon_type, in_game_weapon_rotation, in_game_weapon_scale, texture_name, reward_sort, series_type) VALUES
    (10000, 1, 'g1', 0, 'Guardian Spear', 0, 1, 1, 1, 0, 0, 0, 0, 'The first spear of a tank.', 32, 0, 3, 45, 10000, 'weapon_spear_01', 1, 1),
    (10001, 1, 'g1', 0, 'Spring Wand', 0, 1, 2, 2, 0, 0, 0, 0, 'The first wand of a supporter.', 32, 0, 4, 30, 9000, 'weapon_wand_01', 2, 1),
    (10002, 1, 'g1', 0, 'Hunter Bow', 0, 1, 3, 3, 0, 0, 0, 0, 'The first bow of an attacker.', 32, 0, 2, 0, 10000, 'weapon_bow_01', 3, 1),
    (10003, 1, 'g1', 0, 'Fire Wand', 0, 1, 1, 2, 0, 0, 0, 0, 'A wand that shoots exploding fireballs.', 74, 0, 4, 30, 9000, 'weapon_wand_01', 4, 1),
    (10004, 1, 'g1', 0, 'Pineapple Wand', 0, 1, 3, 2, 0, 0, 0, 0, 'A wand that shoots spinning pineapples.', 152, 0, 4, 30, 9000, 'weapon_wand_01', 5, 1),
    (10005, 1, 'g1', 0, 'Flame Scythe', 0, 1, 1, 3, 0, 0, 0, 0, 'A scythe that throws burning scythes.', 82, 0, 3, 0, 10000, 'weapon_spear_01', 6, 1),
    (10006, 1, 'g1', 0, 'Hunter Longbow', 0, 1, 3, 3, 0, 0, 0, 0, 'A bow that shoots volleys of piercing arrows.', 34, 0, 2, 0, 10000, 'weapon_bow_01', 7, 1),
    (10007, 1, 'g1', 0, 'Water Sword', 0, 1, 2, 1, 0, 0, 0, 0, 'A sword that swings slashes of water.', 72, 0, 1, 0, 10000, 'weapon_sword_01', 8, 1),
    (10008, 1, 'g1', 0, 'Wood Battle Axe', 0, 1, 3, 1, 0, 0, 0, 0, 'An axe that throws shockwaves of wood.', 78, 0, 3, 45, 10000, 'weapon_spear_01', 9, 1),
    (10009, 1, 'g1', 0, 'Wood Thunder Rod', 0, 1, 3, 2, 0, 0, 0, 0, 'A rod that strikes lightning bolts.', 80, 0, 4, 30, 9000, 'weapon_wand_01', 10, 1),
    (10010, 1, 'g1', 0, 'Water Crossbow', 0, 1, 2, 3, 0, 0, 0, 0, 'A crossbow that shoots fish of water.', 76, 0, 2, 0, 10000, 'weapon_bow_01', 12, 1),
    (10013, 1, 'g1', 0, 'Water Gods Chakram', 0, 1, 2, 3, 0, 0, 0, 0, 'A chakram of water that loops back to its thrower.', 123, 0, 2, 0, 10000, 'weapon_bow_01', 15, 1),
    (20001, 1, 'g1', 0, 'Leather Armor', 0, 2, 0, 99, 0, 0, 0, 0, 'Light armor for every class.', 0, 161, 0, 0, 10000, '', 10, 1),
    (20003, 1, 'g1', 0, 'Wind Cloak', 0, 2, 3, 99, 0, 0, 0, 0, 'A cloak the wind blows through.', 0, 162, 0, 0, 10000, '', 11, 1),
    (20002, 1, 'g1', 0, 'Training Stone', 0, 3, 0, 99, 0, 1, 0, 0, 'Material for synthesis only.', 0, 0, 0, 0, 10000, '', 20, 0),
    (30001, 1, 'g1', 0, 'Guard Necklace', 0, 3, 1, 99, 0, 0, 0, 0, 'A necklace that hardens its wearer.', 0, 0, 0, 0, 10000, '', 12, 1),
    (40001, 1, 'g1', 0, 'Spark Earrings', 0, 4, 2, 99, 0, 0, 0, 0, 'Earrings that sharpen the eye.', 0, 0, 0, 0, 10000, '', 13, 1),
    (50001, 1, 'g1', 0, 'Iron Bracer', 0, 5, 3, 99, 0, 0, 0, 0, 'A bracer for a steady arm.', 0, 0, 0, 0, 10000, '', 14, 1),
    (60001, 1, 'g1', 0, 'Trail Boots', 0, 6, 0, 99, 0, 0, 0, 0, 'Boots for the long road.', 0, 0, 0, 0, 10000, '', 15, 1);

-- Level-up steps to levels 2 to 5 of the weapons and the armour.
INSERT INTO master_equipment_levels (id, enable, generation, del_flg, level, equipment_type, class_type, coin, item_id, num) VALUES
    (1, 1, 'g1', 0, 2, 1, 1, 80, 430001, 1),
    (2, 1, 'g1', 0, 3, 1, 1, 160, 430001, 2),
    (3, 1, 'g1', 0, 4, 1, 1, 240, 430001, 3),
    (4, 1, 'g1', 0, 5, 1, 1, 320, 430001, 4),
    (5, 1, 'g1', 0, 2, 1, 2, 80, 430001, 1),
    (6, 1, 'g1', 0, 3, 1, 2, 160, 430001, 2),
    (7, 1, 'g1', 0, 4, 1, 2, 240, 430001, 3),
    (8, 1, 'g1', 0, 5, 1, 2, 320, 430001, 4),
    (9, 1, 'g1', 0, 2, 1, 3, 80, 430001, 1),
    (10, 1, 'g1', 0, 3, 1, 3, 160, 430001, 2),
    (11, 1, 'g1', 0, 4, 1, 3, 240, 430001, 3),
    (12, 1, 'g1', 0, 5, 1, 3, 320, 430001, 4),
    (13, 1, 'g1', 0, 2, 2, 99, 80, 430001, 1),
    (14, 1, 'g1', 0, 3, 2, 99, 160, 430001, 2),
    (15, 1, 'g1', 0, 4, 2, 99, 240, 430001, 3),
    (16, 1, 'g1', 0, 5, 2, 99, 320, 430001, 4),
    (17, 1, 'g1', 0, 2, 3, 99, 80, 430001, 1),
    (18, 1, 'g1', 0, 3, 3, 99, 160, 430001, 2),
    (19, 1, 'g1', 0, 4, 3, 99, 240, 430001, 3),
    (20, 1, 'g1', 0, 5, 3, 99, 320, 430001, 4),
    (21, 1, 'g1', 0, 2, 4, 99, 80, 430001, 1),
    (22, 1, 'g1', 0, 3, 4, 99, 160, 430001, 2),
    (23, 1, 'g1', 0, 4, 4, 99, 240, 430001, 3),
    (24, 1, 'g1', 0, 5, 4, 99, 320, 430001, 4),
    (25, 1, 'g1', 0, 2, 5, 99, 80, 430001, 1),
    (26, 1, 'g1', 0, 3, 5, 99, 160, 430001, 2),
    (27, 1, 'g1', 0, 4, 5, 99, 240, 430001, 3),
    (28, 1, 'g1', 0, 5, 5, 99, 320, 430001, 4),
    (29, 1, 'g1', 0, 2, 6, 99, 80, 430001, 1),
    (30, 1, 'g1', 0, 3, 6, 99, 160, 430001, 2),
    (31, 1, 'g1', 0, 4, 6, 99, 240, 430001, 3),
    (32, 1, 'g1', 0, 5, 6, 99, 320, 430001, 4);

-- HP and attack at level 1 and per level above it, by rarity 1 to 5.
INSERT INTO master_equipment_level_statuses (id, enable, generation, del_flg, rarity, awakened, equipment_type, class_type, init_hp, init_attack, hp, attack) VALUES
    (1, 1, 'g1', 0, 1, 0, 1, 1, 60, 20, 5, 2),
    (2, 1, 'g1', 0, 2, 0, 1, 1, 120, 40, 10, 4),
    (3, 1, 'g1', 0, 3, 0, 1, 1, 180, 60, 15, 6),
    (4, 1, 'g1', 0, 1, 0, 1, 2, 40, 18, 5, 2),
    (5, 1, 'g1', 0, 2, 0, 1, 2, 80, 36, 10, 4),
    (6, 1, 'g1', 0, 3, 0, 1, 2, 120, 54, 15, 6),
    (7, 1, 'g1', 0, 1, 0, 1, 3, 20, 30, 5, 2),
    (8, 1, 'g1', 0, 2, 0, 1, 3, 40, 60, 10, 4),
    (9, 1, 'g1', 0, 3, 0, 1, 3, 60, 90, 15, 6),
    (10, 1, 'g1', 0, 1, 0, 2, 99, 100, 0, 5, 0),
    (11, 1, 'g1', 0, 2, 0, 2, 99, 200, 0, 10, 0),
    (12, 1, 'g1', 0, 3, 0, 2, 99, 300, 0, 15, 0),
    (13, 1, 'g1', 0, 4, 0, 1, 1, 240, 80, 20, 8),
    (14, 1, 'g1', 0, 5, 0, 1, 1, 300, 100, 25, 10),
    (15, 1, 'g1', 0, 4, 0, 1, 2, 160, 72, 20, 8),
    (16, 1, 'g1', 0, 5, 0, 1, 2, 200, 90, 25, 10),
    (17, 1, 'g1', 0, 4, 0, 1, 3, 80, 120, 20, 8),
    (18, 1, 'g1', 0, 5, 0, 1, 3, 100, 150, 25, 10),
    (19, 1, 'g1', 0, 4, 0, 2, 99, 400, 0, 20, 0),
    (20, 1, 'g1', 0, 5, 0, 2, 99, 500, 0, 25, 0),
    (21, 1, 'g1', 0, 1, 0, 3, 99, 60, 10, 3, 1),
    (22, 1, 'g1', 0, 2, 0, 3, 99, 120, 20, 6, 2),
    (23, 1, 'g1', 0, 3, 0, 3, 99, 180, 30, 9, 3),
    (24, 1, 'g1', 0, 4, 0, 3, 99, 240, 40, 12, 4),
    (25, 1, 'g1', 0, 5, 0, 3, 99, 300, 50, 15, 5),
    (26, 1, 'g1', 0, 1, 0, 4, 99, 20, 25, 1, 3),
    (27, 1, 'g1', 0, 2, 0, 4, 99, 40, 50, 2, 6),
    (28, 1, 'g1', 0, 3, 0, 4, 99, 60, 75, 3, 9),
    (29, 1, 'g1', 0, 4, 0, 4, 99, 80, 100, 4, 12),
    (30, 1, 'g1', 0, 5, 0, 4, 99, 100, 125, 5, 15),
    (31, 1, 'g1', 0, 1, 0, 5, 99, 40, 15, 2, 2),
    (32, 1, 'g1', 0, 2, 0, 5, 99, 80, 30, 4, 4),
    (33, 1, 'g1', 0, 3, 0, 5, 99, 120, 45, 6, 6),
    (34, 1, 'g1', 0, 4, 0, 5, 99, 160, 60, 8, 8),
    (35, 1, 'g1', 0, 5, 0, 5, 99, 200, 75, 10, 10),
    (36, 1, 'g1', 0, 1, 0, 6, 99, 50, 5, 3, 1),
    (37, 1, 'g1', 0, 2, 0, 6, 99, 100, 10, 6, 2),
    (38, 1, 'g1', 0, 3, 0, 6, 99, 150, 15, 9, 3),
    (39, 1, 'g1', 0, 4, 0, 6, 99, 200, 20, 12, 4),
    (40, 1, 'g1', 0, 5, 0, 6, 99, 250, 25, 15, 5);

-- Level caps by rarity and awakening.
INSERT INTO master_equipment_rarity_limits (id, enable, generation, del_flg, rarity, awakened, limit_level) VALUES
    (1, 1, 'g1', 0, 1, 0, 10),
    (2, 1, 'g1', 0, 1, 1, 15),
    (3, 1, 'g1', 0, 2, 0, 20),
    (4, 1, 'g1', 0, 2, 1, 25),
    (5, 1, 'g1', 0, 3, 0, 30);

-- Synthesis: one class-matching material awakens an N piece, two raise it to R.
INSERT INTO master_equipment_syntheses (id, enable, generation, del_flg, rarity, awakened, rarity_up_flag, material_type1, material_type2, material_type3) VALUES
    (1, 1, 'g1', 0, 1, 0, 0, 1, 0, 0),
    (2, 1, 'g1', 0, 1, 1, 1, 1, 1, 0),
    (3, 1, 'g1', 0, 2, 0, 0, 2, 0, 0);

-- A grade-down of an R tank weapon returns two N pieces of itself and materials.
INSERT INTO master_equipment_grade_downs (id, enable, generation, del_flg, equipment_type, rarity, awakened, class_type, unit_type, unit_id, num, return_rerity, ex_type) VALUES
    (1, 1, 'g1', 0, 1, 2, 0, 1, 3, 9999999, 2, 1, 2),
    (2, 1, 'g1', 0, 1, 2, 0, 1, 2, 430001, 5, 0, 2);

-- Buffs by rarity: equipped from the rarity on, in a resonance slot at exactly it.
INSERT INTO master_equipment_rarity_buff_skills (id, enable, generation, del_flg, equipment_id, rarity, buff_skill_id, buff_skill_value, buff_skill_value2, buff_skill_value3, buff_skill_condition, buff_skill_id2, buff_skill2_value, buff_skill2_value2, buff_skill2_value3, buff_skill2_condition, resonance_buff_skill_id, resonance_buff_skill_value, resonance_buff_skill_value2, resonance_buff_skill_value3, resonance_buff_skill_condition, resonance_buff_skill_id2, resonance_buff_skill2_value, resonance_buff_skill2_value2, resonance_buff_skill2_value3, resonance_buff_skill2_condition, battle_power) VALUES
    (1, 1, 'g1', 0, 10000, 1, 1002, 100, 0, 0, 0, 0, 0, 0, 0, 0, 1002, 50, 0, 0, 0, 0, 0, 0, 0, 0, 20),
    (2, 1, 'g1', 0, 10000, 3, 1003, 200, 2000, 0, 0, 0, 0, 0, 0, 0, 1003, 100, 1000, 0, 0, 0, 0, 0, 0, 0, 40),
    (3, 1, 'g1', 0, 10002, 2, 1001, 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30);

-- Battle power of equipment in a resonance slot.
INSERT INTO master_equipment_resonance_battle_powers (id, enable, generation, del_flg, equipment_type, rarity, battle_power) VALUES
    (1, 1, 'g1', 0, 1, 1, 10),
    (2, 1, 'g1', 0, 1, 2, 25),
    (3, 1, 'g1', 0, 1, 3, 50),
    (4, 1, 'g1', 0, 2, 1, 8);
