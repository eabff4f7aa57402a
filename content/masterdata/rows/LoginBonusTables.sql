-- Login bonuses, all running from 2024-01-01 00:00 JST: the daily bonus (loops over 7 cells), a
-- limited fourteen-day bonus (ui_type 1, first three cells listed) and a comeback bonus shown in
-- the limited bonus popup (ui_type 2, condition type 1).
INSERT INTO master_login_bonuses (id, enable, generation, del_flg, is_loop, display_order, title, banner, header_image,
    header_left_decoration_image, header_right_decoration_image, chara_image, treasure_image, ui_type,
    start_datetime, end_datetime) VALUES
    (1, 1, '1', 0, 1, 0, 'Daily Bonus', '', '', '', '', '', '', 0, 1704034800, 2524575600),
    (2, 1, '1', 0, 0, 1, 'Fourteen-Day\nCelebration', 'banner_login_14', 'header_login_14', 'deco_left_14',
     'deco_right_14', 'chara_login_14', 'treasure_login_14', 1, 1704034800, 2524575600),
    (3, 1, '1', 0, 0, 2, 'Welcome Back!', 'banner_comeback', '', '', '', '', '', 2, 1704034800, 2524575600);

INSERT INTO master_login_bonus_conditions (id, enable, generation, del_flg, login_bonus_id, condition_type,
    condition_value) VALUES
    (1, 1, '1', 0, 3, 1, 14);

INSERT INTO master_login_bonus_details (id, enable, generation, del_flg, login_bonus_id, title, login_day, highlight) VALUES
    (101, 1, '1', 0, 1, 'Day 1', 1, 0),
    (102, 1, '1', 0, 1, 'Day 2', 2, 0),
    (103, 1, '1', 0, 1, 'Day 3', 3, 0),
    (104, 1, '1', 0, 1, 'Day 4', 4, 0),
    (105, 1, '1', 0, 1, 'Day 5', 5, 0),
    (106, 1, '1', 0, 1, 'Day 6', 6, 0),
    (107, 1, '1', 0, 1, 'Day 7', 7, 1),
    (201, 1, '1', 0, 2, 'Day 1', 1, 0),
    (202, 1, '1', 0, 2, 'Day 2', 2, 0),
    (203, 1, '1', 0, 2, 'Day 3', 3, 1),
    (301, 1, '1', 0, 3, 'Day 1', 1, 1);

INSERT INTO master_login_bonus_rewards (id, enable, generation, del_flg, login_bonus_detail_id, unit_type, item_id,
    rarity, item_num) VALUES
    (1, 1, '1', 0, 101, 2, 130000, 0, 5000),
    (2, 1, '1', 0, 102, 5, 140000, 0, 30),
    (3, 1, '1', 0, 103, 2, 130000, 0, 10000),
    (4, 1, '1', 0, 104, 2, 600001, 0, 1),
    (5, 1, '1', 0, 105, 2, 130000, 0, 15000),
    (6, 1, '1', 0, 106, 5, 140000, 0, 50),
    (7, 1, '1', 0, 107, 1, 150001, 0, 100),
    (8, 1, '1', 0, 201, 1, 150001, 0, 50),
    (9, 1, '1', 0, 202, 2, 130000, 0, 20000),
    (10, 1, '1', 0, 203, 1, 150001, 0, 150),
    (11, 1, '1', 0, 301, 1, 150001, 0, 300);

-- Milestones of total login days: 10, 30 and 60.
INSERT INTO master_total_login_bonuses (id, enable, title, login_day) VALUES
    (1, 1, '10 days', 10),
    (2, 1, '30 days', 30),
    (3, 1, '60 days', 60);

INSERT INTO master_total_login_rewards (id, enable, login_day_id, unit_type, item_id, rarity, item_num) VALUES
    (1, 1, 1, 1, 150001, 0, 100),
    (2, 1, 2, 1, 150001, 0, 300),
    (3, 1, 3, 2, 600001, 0, 10);

-- Home entry: a plain limited bonus (ui_type 0, no condition) beside the fourteen-day one, so a
-- player's first Home of a day opens both popups.
INSERT INTO master_login_bonuses (id, enable, generation, del_flg, is_loop, display_order, title, banner, header_image,
    header_left_decoration_image, header_right_decoration_image, chara_image, treasure_image, ui_type,
    start_datetime, end_datetime) VALUES
    (4, 1, '1', 0, 0, 3, 'Spring\nStamp Card', 'banner_spring_stamp', '', '', '', '', '', 0, 1704034800, 2524575600);
INSERT INTO master_login_bonus_details (id, enable, generation, del_flg, login_bonus_id, title, login_day, highlight) VALUES
    (401, 1, '1', 0, 4, 'Day 1', 1, 0),
    (402, 1, '1', 0, 4, 'Day 2', 2, 1);
INSERT INTO master_login_bonus_rewards (id, enable, generation, del_flg, login_bonus_detail_id, unit_type, item_id,
    rarity, item_num) VALUES
    (12, 1, '1', 0, 401, 2, 600001, 0, 1),
    (13, 1, '1', 0, 402, 1, 130000, 0, 3000);
