# A demo file made by keldo-sql is an ordinary SQLite file to a stock SQLite
# (Python's sqlite3 module, without the program's functions): it checks,
# rebuilds its indexes and vacuums; it reads every table, and writes what no
# trigger of the program's guards. A write of the employees needs the
# program's functions (their trigger keeps the upper-cased user name).
#
#   python3 StockSqliteCheck.py KELDO_SQL FOLDER
import os
import sqlite3
import subprocess
import sys

keldo_sql, folder = sys.argv[1], sys.argv[2]
os.makedirs(folder, exist_ok=True)
path = os.path.join(folder, "demo.db")
for suffix in ("", "-wal", "-shm", "-sequences"):
    if os.path.exists(path + suffix):
        os.remove(path + suffix)
subprocess.run([keldo_sql, path, "--create", "--size", "300", "--materials", "60"], check=True,
               stdout=subprocess.DEVNULL)

failures = []


def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: {got!r}, expected {wanted!r}")


db = sqlite3.connect(path)
expect("integrity_check", db.execute("PRAGMA integrity_check").fetchall(), [("ok",)])
for statement in ("REINDEX", "VACUUM", "ANALYZE"):
    try:
        db.execute(statement)
    except sqlite3.Error as error:
        failures.append(f"{statement}: {error}")
expect("integrity_check after them", db.execute("PRAGMA integrity_check").fetchall(), [("ok",)])
expect("foreign_key_check", db.execute("PRAGMA foreign_key_check").fetchall(), [])
expect("the user look-up", db.execute(
    'SELECT COUNT(*) FROM KELDO_RH__FUNCIONARIO WHERE "USERNAME$UPPER" = ?', ("DEMO",)).fetchone(), (1,))
expect("a plain write", db.execute(
    "UPDATE KELDO__CONFIG_KELDO SET UTILIZA_LEAD_TIME = UTILIZA_LEAD_TIME").rowcount, 1)
db.commit()
try:
    db.execute("UPDATE KELDO_RH__FUNCIONARIO SET USERNAME = USERNAME")
    failures.append("a write of the employees ran without the program's functions")
except sqlite3.OperationalError as error:
    expect("a write of the employees", str(error), "no such function: ORA_UPPER")
db.rollback()
db.close()

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
