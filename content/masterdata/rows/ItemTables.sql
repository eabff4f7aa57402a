-- Items of the bag and the rewards, what using them does, a select box and a random piece.

-- Currencies, character pieces (framed as pieces), lottery ticket and point, profile frames and icons
-- (icon_character_id), level-up and awakening materials, tickets, an expedition hourglass and a
-- select box. Categories and frames are ItemCategory and ItemFrameBGSet values. A coin pouch that
-- its use row turns into coins, and a second select box whose two contents share an item id under
-- two unit types.
INSERT INTO master_items (id, enable, generation, del_flg, name, description, item_category, item_frame_bg_set, distribution_prohibited, to_playfab, item_use_id, reward_sort, possession_limit, class_type, element, select_num, item_icon_id, effect_value, icon_character_id) VALUES
    (130000, 1, 'g1', 0, 'Coin', 'Pays for level-ups and more.', 6, 2, 0, 1, 0, 1, 0, 0, 0, 0, '', 0, 0),
    (140000, 1, 'g1', 0, 'Stamina', 'Spent to start quests.', 6, 1, 0, 1, 0, 2, 0, 0, 0, 0, '', 0, 0),
    (150000, 1, 'g1', 0, 'Gem (paid)', 'Gems bought in the store.', 6, 2, 0, 1, 0, 3, 0, 0, 0, 0, '', 0, 0),
    (150001, 1, 'g1', 0, 'Gem', 'Gems won in the game.', 6, 2, 0, 1, 0, 4, 0, 0, 0, 0, '', 0, 0),
    (161000, 1, 'g1', 0, 'Revival Feather', 'Continues a failed quest.', 1, 4, 0, 1, 0, 5, 0, 0, 0, 0, '', 0, 0),
    (200000, 1, 'g1', 0, 'Player EXP', 'Raises the player rank.', 6, 1, 0, 1, 0, 6, 0, 0, 0, 0, '', 0, 0),
    (100011, 1, 'g1', 0, 'Elsk Piece', 'Releases and awakens Elsk.', 2, 5, 0, 1, 0, 10, 0, 0, 0, 0, '', 0, 0),
    (100012, 1, 'g1', 0, 'Gavro Piece', 'Releases and awakens Gavro.', 2, 5, 0, 1, 0, 11, 0, 0, 0, 0, '', 0, 0),
    (100013, 1, 'g1', 0, 'Fennic Piece', 'Releases and awakens Fennic.', 2, 5, 0, 1, 0, 12, 0, 0, 0, 0, '', 0, 0),
    (300001, 1, 'g1', 0, 'Lottery Ticket', 'One draw of the chance lottery.', 8, 2, 0, 1, 0, 20, 0, 0, 0, 0, '', 0, 0),
    (300002, 1, 'g1', 0, 'Lottery Point', 'Exchanged in the chance lottery.', 7, 1, 0, 1, 0, 21, 0, 0, 0, 0, '', 0, 0),
    (310001, 1, 'g1', 0, 'Standard Frame', 'A plain profile frame.', 10, 12, 0, 1, 0, 30, 0, 0, 0, 0, '', 0, 0),
    (310002, 1, 'g1', 0, 'Gold Frame', 'A golden profile frame.', 10, 12, 0, 1, 0, 31, 0, 0, 0, 0, '', 0, 0),
    (320001, 1, 'g1', 0, 'Elsk Icon', 'A profile icon of Elsk.', 9, 11, 0, 1, 0, 32, 0, 0, 0, 0, '', 0, 1),
    (320002, 1, 'g1', 0, 'Gavro Icon', 'A profile icon of Gavro.', 9, 11, 0, 1, 0, 33, 0, 0, 0, 0, '', 0, 2),
    (320003, 1, 'g1', 0, 'Fennic Icon', 'A profile icon of Fennic.', 9, 11, 0, 1, 0, 34, 0, 0, 0, 0, '', 0, 3),
    (400001, 1, 'g1', 0, 'Training Manual', 'Consumed by every level-up.', 1, 0, 0, 1, 0, 40, 0, 0, 0, 0, '', 0, 0),
    (400011, 1, 'g1', 0, 'Tank Emblem', 'Level-up material of tanks.', 1, 0, 0, 1, 0, 41, 0, 0, 0, 0, '', 0, 0),
    (400012, 1, 'g1', 0, 'Support Emblem', 'Level-up material of supporters.', 1, 0, 0, 1, 0, 42, 0, 0, 0, 0, '', 0, 0),
    (400013, 1, 'g1', 0, 'Attacker Emblem', 'Level-up material of attackers.', 1, 0, 0, 1, 0, 43, 0, 0, 0, 0, '', 0, 0),
    (400021, 1, 'g1', 0, 'Fire Stone', 'Level-up material of fire characters.', 4, 2, 0, 1, 0, 44, 0, 0, 0, 0, '', 0, 0),
    (400022, 1, 'g1', 0, 'Water Stone', 'Level-up material of water characters.', 4, 1, 0, 1, 0, 45, 0, 0, 0, 0, '', 0, 0),
    (400023, 1, 'g1', 0, 'Wood Stone', 'Level-up material of wood characters.', 4, 4, 0, 1, 0, 46, 0, 0, 0, 0, '', 0, 0),
    (410001, 1, 'g1', 0, 'Assist Score', 'Consumed by every assist level-up.', 1, 0, 0, 1, 0, 50, 0, 0, 0, 0, '', 0, 0),
    (410002, 1, 'g1', 0, 'Silver Score', 'Level-up material of S assists.', 1, 3, 0, 1, 0, 51, 0, 0, 0, 0, '', 0, 0),
    (410003, 1, 'g1', 0, 'Gold Score', 'Level-up material of SS assists.', 1, 2, 0, 1, 0, 52, 0, 0, 0, 0, '', 0, 0),
    (420001, 1, 'g1', 0, 'Assist Memory', 'Experience for assist awakenings.', 3, 1, 0, 1, 0, 53, 0, 0, 0, 0, '', 0, 0),
    (430001, 1, 'g1', 0, 'Whetstone', 'Consumed by equipment level-ups.', 5, 0, 0, 1, 0, 60, 0, 0, 0, 0, '', 0, 0),
    (500001, 1, 'g1', 0, 'Gacha Ticket', 'One draw of the equipment gacha.', 1, 2, 0, 1, 0, 70, 0, 0, 0, 0, '', 0, 0),
    (500002, 1, 'g1', 0, 'Treasure Key', 'Raises the treasure box level.', 1, 2, 0, 1, 0, 71, 0, 0, 0, 0, '', 0, 0),
    (600001, 1, 'g1', 0, 'EXP Boost Ticket', 'More experience from one quest.', 1, 9, 0, 1, 0, 80, 0, 0, 0, 0, '', 0, 0),
    (700001, 1, 'g1', 0, 'Hourglass', 'Shortens an expedition by one hour.', 1, 1, 0, 1, 1, 90, 0, 0, 0, 0, '', 0, 0),
    (700002, 1, 'g1', 0, 'Coin Pouch', 'Holds 500 coins.', 1, 2, 0, 1, 3, 91, 0, 0, 0, 0, '', 0, 0),
    (800001, 1, 'g1', 0, 'Starter Box', 'Choose a default weapon.', 11, 6, 0, 1, 2, 100, 0, 0, 0, 1, 'select_box_weapon', 0, 0),
    (800002, 1, 'g1', 0, 'Supply Box', 'Choose coins for the wallet or for the bag.', 11, 7, 0, 1, 0, 101, 0, 0, 0, 1, 'select_box_supply', 0, 0);

-- The hourglass is used on the expedition (unit type 102); the box row does not make it usable.
-- A use of the pouch grants 500 coins (unit type 1).
INSERT INTO master_item_uses (id, enable, item_use_type, unit_type, item_id, amount) VALUES
    (1, 1, 1, 102, 700001, 1),
    (2, 1, 2, 2, 800001, 1),
    (3, 1, 1, 1, 130000, 500);

-- The choices of the starter box, and of the supply box: item 130000 as coins (at most 2 a use)
-- or as a bag item.
INSERT INTO master_select_box_details (id, enable, generation, del_flg, select_box_item_id, unit_type, item_id, rarity, amount, change_limit) VALUES
    (1, 1, 'g1', 0, 800001, 3, 10000, 1, 1, 0),
    (2, 1, 'g1', 0, 800001, 3, 10001, 1, 1, 0),
    (3, 1, 'g1', 0, 800001, 3, 10002, 1, 1, 0),
    (4, 1, 'g1', 0, 800002, 1, 130000, 0, 1000, 2),
    (5, 1, 'g1', 0, 800002, 2, 130000, 0, 10, 0);

-- A random character piece and a random weapon.
INSERT INTO master_random_items (id, enable, generation, del_flg, name, unit_type, item_id, icon, item_frame_bg_set, equipment_type, class_type) VALUES
    (1000, 1, 'g1', 0, 'Random Piece', 2, 0, 'random_piece', 5, 0, 99),
    (1002, 1, 'g1', 0, 'Random Weapon', 3, 0, 'random_weapon', 6, 1, 99);

-- Candidates of the random items with their rates.
INSERT INTO master_random_item_details (id, enable, generation, del_flg, random_item_id, unit_type, item_id, rarity, min_amount, max_amount, rate) VALUES
    (1, 1, 'g1', 0, 1000, 2, 100011, 0, 1, 3, 4000),
    (2, 1, 'g1', 0, 1000, 2, 100012, 0, 1, 3, 3000),
    (3, 1, 'g1', 0, 1000, 2, 100013, 0, 1, 3, 3000),
    (4, 1, 'g1', 0, 1002, 3, 10000, 1, 1, 1, 3400),
    (5, 1, 'g1', 0, 1002, 3, 10001, 1, 1, 1, 3300),
    (6, 1, 'g1', 0, 1002, 3, 10002, 1, 1, 1, 3300);
