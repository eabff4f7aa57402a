-- Scripts of the partner AI and the stamps partners send by themselves.

-- Group 1, the partners (ai_group_no): collect healing below 40 % HP, use the stocked tap skill,
-- rescue a downed player, then pick a target and attack. Group 2, automatic play
-- (autoplaying_ai_group_no): collect experience, burst when stocked, attack.
INSERT INTO master_actor_ai_scripts (id, enable, generation, group_no, action_id, action_parameter, action_parameter2, condition_id1, cond_parameter1, cond_inequality_sign1, condition_id2, cond_parameter2, cond_inequality_sign2, condition_id3, cond_parameter3, cond_inequality_sign3, condition_id4, cond_parameter4, cond_inequality_sign4) VALUES
    (1, 1, 'g1', 1, 12, 0, 0, 2, 40, 2, 10, 1, 3, 0, 0, 0, 0, 0, 0),
    (2, 1, 'g1', 1, 8, 0, 0, 21, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (3, 1, 'g1', 1, 24, 0, 0, 23, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (4, 1, 'g1', 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (5, 1, 'g1', 1, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (11, 1, 'g1', 2, 11, 0, 0, 8, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (12, 1, 'g1', 2, 13, 0, 0, 20, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (13, 1, 'g1', 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (14, 1, 'g1', 2, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- One row per moment (quest start to own defeat); delays and cool times in seconds x 10000.
INSERT INTO master_npc_auto_stamps (id, enable, generation, stamp_id_a, stamp_id_b, stamp_start_delay, cool_time) VALUES
    (1, 1, 'g1', 1, 4, 10000, 50000),
    (2, 1, 'g1', 3, 9, 15000, 50000),
    (3, 1, 'g1', 12, 7, 20000, 50000),
    (4, 1, 'g1', 5, 5, 5000, 100000),
    (5, 1, 'g1', 5, 6, 10000, 100000),
    (6, 1, 'g1', 11, 8, 0, 0);
