#!/usr/bin/env python3
# Finds the dialogs end-to-end script's two breaks with dravonel-lab: for a scatter seed, the first
# breaks that pocket one ball of 1..13 alone (player 1 is dealt that card and wins), and checks that a
# second break, on the seed's next 15 draws, hands the table to the computer without a foul.
# Usage: find_breaks.py LAB [SEED]  (the view, frame and rack are those the script checks).
import json, subprocess, sys

LAB, SEED = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 1
RACK = [[7356,3328],[8396,3848],[8396,2808],[8396,3588],[8396,3328],[8396,3068],[7616,3458],[7616,3198],
        [8136,3718],[8136,2938],[7876,3588],[7876,3328],[7876,3068],[8136,3458],[8136,3198]]

def draws(seed, n):  # the game's card generator, as the scatter takes it
    out = []
    for _ in range(n):
        seed = (seed * 214013 + 2531011) & 0xffffffff
        out.append(((seed >> 16) & 0x7fff) % 100)
    return out

def shot(place, aim, randoms, hands, spin=3, strokes=1):  # place and aim in view pixels
    doc = {"client": [1014, 613], "frame": [10140, 6560], "balls": [[place[0] * 10 - 125, place[1] * 10 - 125]] + RACK,
           "aim": [aim[0] * 10, aim[1] * 10], "power": 80, "spinKind": spin, "breakShot": True,
           "scatterRandoms": randoms, "gameSpeed": 9, "vsComputer": True, "strokeCount": strokes,
           "hands": hands, "resolve": True}
    return json.loads(subprocess.run([LAB], input=json.dumps(doc), capture_output=True, text=True, check=True).stdout)

first, second = draws(SEED, 30)[:15], draws(SEED, 30)[15:]
found = False
for py in range(290, 400, 3):
    for dy in range(-30, 31, 2):
        o = shot((257, py), (197, py + dy), first, [[], []])
        balls = [p["ball"] for p in o["pocketed"]]
        if len(balls) == 1 and 1 <= balls[0] <= 13:
            k = balls[0]
            hands = [[-1, -1, -1, -1, k], [-1, -1, -1, -1, 13 if k != 13 else 1]]
            if shot((257, py), (197, py + dy), first, hands)["winner"] != 1: continue
            # The second game's spin is the one the first left, so both must give the computer the turn.
            ok = all((r["gameOver"], r["computerTurn"], r["foulTurn"]) == (False, True, False)
                     for r in (shot((257, 345), (197, 341), second, hands, spin, strokes) for spin in (1, 3) for strokes in (1, 2, 3)))
            print(f"ball {k}: place (257,{py}) aim (197,{py + dy}); second break (257,345)/(197,341) {'ok' if ok else 'NOT ok'}")
            found = True
sys.exit(0 if found else "no break found")
