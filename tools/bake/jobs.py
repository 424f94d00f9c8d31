"""Runs a baker's work items in parallel processes and gathers their errors.

Each item is (key, source, target). A failed item is forgotten by the stamp, so it is baked again next time, and
its target is cleared, so the game never loads a half-good file.
"""
import concurrent.futures


def run(todo, bake_one, jobs, stamp, clear):
    """bake_one(source, target) -> list of errors, in a worker process; clear(target) after a failure."""
    if not todo:
        return []
    errors = []
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, min(jobs, len(todo)))) as pool:
        futures = {pool.submit(bake_one, source, target): (key, target) for key, source, target in todo}
        for future in concurrent.futures.as_completed(futures):
            key, target = futures[future]
            try:
                found = future.result()
            except Exception as e:  # the worker itself died
                found = [f"{key}: worker failed: {e}"]
            if found:
                errors += found
                stamp.now.pop(key, None)
                clear(target)
    return errors
